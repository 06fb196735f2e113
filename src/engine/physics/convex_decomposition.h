#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine::ConvexDecomposition {

// Splits a polygon outline into convex polygons that cover exactly the same area, each wound
// counter-clockwise. The outline may have either winding and be concave; consecutive duplicate points,
// collinear points and zero-width spikes are dropped first. It is cut into triangles by ear clipping, and
// neighbouring pieces are then merged back while their union stays convex (Hertel-Mehlhorn), so a
// convex outline stays one piece and an L shape becomes two.
// An outline with fewer than three useful points, no area or a non-finite point gives no pieces. A
// self-crossing outline is not a valid polygon: the part that cannot be clipped is replaced by its convex
// hull, with one line on stderr.
std::vector<std::vector<Vector2>> Split(const std::vector<Vector2>& outline);

}  // namespace engine::ConvexDecomposition
