#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/matrix2d.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

// An axis-aligned box in world units, closed on every side: boxes that only touch overlap.
// The default box is empty (min above max) and overlaps nothing.
struct Aabb {
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};

    static constexpr Aabb Around(Vector2 center, float radius) {
        return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    }
    // The box around the four corners of `rect` taken through `m` (a local rectangle seen in world units).
    static Aabb Around(const Rect& rect, const Matrix2D& m) {
        Aabb box;
        for (Vector2 corner : {rect.min(), Vector2{rect.x + rect.width, rect.y}, rect.max(),
                               Vector2{rect.x, rect.y + rect.height}})
            box.Include(m.MultiplyPoint(corner));
        return box;
    }

    constexpr bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // False for the empty box and for boxes with a NaN or infinite corner.
    bool valid() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y) &&
               min.x <= max.x && min.y <= max.y;
    }
    void Include(Vector2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void Include(const Aabb& o) {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y)};
    }
    // The box as a Rect (lower-left corner and size); a zero Rect at the origin when empty.
    Rect ToRect() const { return valid() ? Rect{min.x, min.y, max.x - min.x, max.y - min.y} : Rect{}; }
};

}  // namespace engine
