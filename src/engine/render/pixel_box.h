#pragma once

#include "engine/math/matrix2d.h"
#include "engine/math/rect.h"

namespace engine {

// The whole pixels a rectangle covers once taken into a target's pixels (a clip rectangle, for the
// renderer's scissor): from the pixel its nearest corner touches to the one past its farthest, rows
// counted as the target counts them.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static PixelBox Covering(const Matrix2D& toPixels, const Rect& rect);
    // Covers no pixel (nothing drawn inside it shows).
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

}  // namespace engine
