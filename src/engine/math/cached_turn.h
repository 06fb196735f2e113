#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/math/mathf.h"

namespace engine {

// The cosine and sine of a rotation in degrees, worked out again only when the rotation's bits change: most
// refreshes of a placement (a transform, a bone) move or scale it without turning it, and the trigonometry is
// the dearest part of one. The values are exactly those of Matrix2D::TRS from the same degrees.
class CachedTurn {
public:
    float cos() const { return turnedCos; }
    float sin() const { return turnedSin; }

    void Turn(float degrees) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(degrees);
        if (bits == turnedBits) return;
        const float r = degrees * Mathf::Deg2Rad;
        turnedCos = std::cos(r);
        turnedSin = std::sin(r);
        turnedBits = bits;
    }

private:
    std::uint32_t turnedBits = 0;  // +0 degrees
    float turnedCos = 1;
    float turnedSin = 0;
};

}  // namespace engine
