/*
 * Packs rectangles into shelves, remembering only the current shelf's position and height.
 */
#include "engine/render/shelf_packer.h"

#include <algorithm>

namespace engine {

bool ShelfPacker::Place(int width, int height, int& x, int& y) {
    if (width + padding > side || height + padding > side) return false;
    // With side 10 and padding 1, two rectangles of width 4 fill the row to 10; a third opens a
    // shelf.
    if (shelfX + width + padding > side) {
        shelfX = 0;
        shelfY += shelfHeight + padding;
        shelfHeight = 0;
    }
    if (shelfY + height + padding > side) return false;
    x = shelfX;
    y = shelfY;
    shelfX += width + padding;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

void ShelfPacker::Reset() { shelfX = shelfY = shelfHeight = 0; }

}  // namespace engine
