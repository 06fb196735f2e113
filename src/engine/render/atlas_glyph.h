#pragma once

namespace engine {

// A glyph rasterised into a backend's font atlas: its place in the atlas (normalised uv), its bitmap's
// size, its offsets from the pen (x) and from the line's top (y, growing downward) and the pen's advance,
// all in pixels of the rung of the size ladder it was rasterised at.
struct AtlasGlyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    float advance = 0;
};

}  // namespace engine
