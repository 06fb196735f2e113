#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// Cuts a simple polygon (concave allowed, either winding, no holes) into triangles by ear clipping.
// It keeps its buffers between calls, so triangulating shapes of a steady size allocates nothing.
class Triangulator {
public:
    // Triangles of `polygon` as index triples into it: n - 2 of them for n >= 3 points, none for fewer,
    // counter-clockwise for a simple outline. A self-crossing or degenerate outline still yields n - 2
    // triangles (the leftover is fanned), so a bad outline never loops or crashes; they may not match it.
    // The returned buffer is overwritten by the next call.
    const std::vector<std::uint32_t>& EarClip(std::span<const Vector2> polygon);

    // Twice the signed area: positive for a counter-clockwise outline.
    static float SignedArea2(std::span<const Vector2> polygon);

private:
    bool IsEar(std::span<const Vector2> polygon, std::size_t at) const;
    void Cut(std::size_t at);

    std::vector<std::uint32_t> remaining;
    std::vector<std::uint32_t> triangles;
};

}  // namespace engine
