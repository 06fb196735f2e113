/*
 * A float rectangle with derived corners and centre, and a half-open point test.
 */
#pragma once

#include "engine/math/vector.h"

namespace engine {

// An axis-aligned rectangle: (x, y) is its lower-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Left and lower edges count as inside, right and upper do not: x 0 with width 10 contains 0
    // but not 10.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
