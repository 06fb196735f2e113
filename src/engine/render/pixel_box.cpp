/*
 * Rounds a transformed rectangle outward to whole pixels.
 */
#include "engine/render/pixel_box.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelBox PixelBox::Covering(const Matrix2D& toPixels, const Rect& rect) {
    const Vector2 a = toPixels.MultiplyPoint(rect.min()), b = toPixels.MultiplyPoint(rect.max());
    PixelBox box;
    // A flipping matrix can swap the corners, so min and max re-order them; x from 2.3 to 5.1
    // gives 2 and 6.
    box.x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    box.x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    box.y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    box.y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return box;
}

}  // namespace engine
