#pragma once

namespace engine {

// Places rectangles (a font atlas's glyph bitmaps) in a square of `side` pixels, row by row: left to right
// along a shelf as high as its tallest rectangle, a new shelf below when the row is full, `padding` pixels
// kept after each rectangle and below each shelf so that neighbours never bleed into each other when
// sampled.
class ShelfPacker {
public:
    ShelfPacker(int side, int padding) : side(side), padding(padding) {}

    // The top-left corner of a free `width` x `height` place; false when the square has no room left.
    bool Place(int width, int height, int& x, int& y);
    // Empties the square.
    void Reset();

private:
    int side;
    int padding;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace engine
