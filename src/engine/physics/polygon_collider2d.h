#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/shape_buffer.h"

namespace engine {

// A shape made of one or more polygon outlines in local units (shifted by `offset`), such as the hit
// areas drawn in a skeleton's art. Each outline is a solid area (concave ones are fine; outlines are not
// holes in one another) and is split into convex parts when it is set, so the step only tests convex
// pieces. A new collider has no outline and touches nothing until one is set.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths.size()); }
    // Grows (with empty outlines) or shrinks the list of outlines; a negative count means 0.
    void SetPathCount(int count);
    // Outline `index` as it was given; empty for an index outside 0..pathCount - 1.
    const std::vector<Vector2>& GetPath(int index) const;
    // Replaces outline `index` (0..pathCount - 1; other indices are refused with one line on stderr).
    void SetPath(int index, std::vector<Vector2> points);

    // The single-outline shorthands: outline 0, and setting the collider to just this one outline.
    const std::vector<Vector2>& points() const { return GetPath(0); }
    void SetPoints(std::vector<Vector2> value);

    // The convex pieces of all outlines, counter-clockwise, in local units before `offset`.
    std::vector<std::vector<Vector2>> convexParts() const;

protected:
    WorldShape BuildWorldShape(const Matrix2D& localToWorld, ShapeBuffer& buffer) const override;
    std::optional<WorldShape> BoundWorldShape(const Matrix2D& localToWorld) const override;

private:
    void RebuildParts();

    std::vector<std::vector<Vector2>> paths;
    ConvexSet parts;
};

}  // namespace engine
