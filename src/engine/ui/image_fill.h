#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"

namespace engine {

// A convex piece of a filled image's shown part, in the image's local space.
struct FillPiece {
    std::array<Vector2, 8> points;
    std::size_t count = 0;
    void Add(Vector2 p) { points[count++] = p; }
    std::span<const Vector2> outline() const { return {points.data(), count}; }
};

// The shown part of a Filled image over `rect` at `amount` in (0, 1): one piece, or two for a radial fill
// past half (each piece stays convex). Returns how many pieces it wrote into `out`.
std::size_t FillPieces(const Rect& rect, Image::FillMethod method, float amount,
                       std::array<FillPiece, 2>& out);

}  // namespace engine
