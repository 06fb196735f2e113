#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/physics/shape_buffer.h"

namespace engine::ShapeOverlap {

// Exact overlap tests between world-space shapes. Shapes are closed sets: touching counts as overlapping.
// Polygons must be convex and counter-clockwise, as ShapeBuffer stores them.

bool Circles(Vector2 centerA, float radiusA, Vector2 centerB, float radiusB);
// A circle against a convex polygon: the centre lies inside, or the nearest edge point is within reach.
bool CircleConvex(Vector2 center, float radius, ConvexView polygon);
// Separating-axis test of two convex polygons: they are apart exactly when one of them has an edge with
// every vertex of the other strictly outside it.
bool Convexes(ConvexView a, ConvexView b);
// True when the whole box lies within the circle (so does any shape inside the box).
bool CircleHoldsBox(Vector2 center, float radius, const Aabb& box);
// True when the circle reaches the box (touching counts); a circle that does not misses every shape inside.
bool CircleReachesBox(Vector2 center, float radius, const Aabb& box);
// Any two shapes, each with the buffer that holds its parts; empty shapes overlap nothing.
bool Shapes(const WorldShape& a, const ShapeBuffer& inA, const WorldShape& b, const ShapeBuffer& inB);

}  // namespace engine::ShapeOverlap
