#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

// The game's one uniform generator (xoshiro128**), identical on every compiler so seeded runs repeat.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Real number in [minInclusive, maxInclusive], both ends reachable.
    static float Range(float minInclusive, float maxInclusive);
    // Real number in [0, 1].
    static float value();
    // A point inside the unit circle, uniformly.
    static Vector2 insideUnitCircle();
    static std::uint32_t NextUInt();
};

}  // namespace engine
