#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/matrix2d.h"
#include "engine/math/vector.h"
#include "engine/physics/aabb.h"

namespace engine {

// One convex piece of a world-space shape: `count` vertices from `first` in the buffer's vertex list,
// always counter-clockwise (a mirroring transform's reversal is undone when the part is added).
struct ConvexPart {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    Aabb box;
};

// A collider's shape in world space: a circle, or a set of convex parts held by a ShapeBuffer.
// An empty shape (no parts, or a circle with a negative radius) has an empty box and touches nothing.
struct WorldShape {
    enum class Kind : std::uint8_t { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vector2 center;
    float radius = 0;
    std::uint32_t firstPart = 0;
    std::uint32_t partCount = 0;
    Aabb box;
    bool solid = false;  // has area (or is a circle) with finite coordinates

    bool empty() const { return !solid; }
};

// World-space vertices and convex parts of many shapes, rebuilt every physics step into the same
// storage so that a steady world allocates nothing.
class ShapeBuffer {
public:
    void Clear() {
        vertices.clear();
        parts.clear();
    }

    // A circle around `center`; radius 0 is a point, a negative or non-finite radius an empty shape.
    static WorldShape Circle(Vector2 center, float radius);

    // Starts an (empty) polygon shape whose parts AddPart appends.
    WorldShape BeginPolygon() const;
    // Appends the convex local polygon `points` (+ `offset`) mapped through `m`. A part whose world area
    // is (near) zero, as under a zero scale, is left out: a flat shape touches nothing.
    void AddPart(WorldShape& shape, const Vector2* points, std::uint32_t count, Vector2 offset,
                 const Matrix2D& m);

    const Vector2* PartVertices(const ConvexPart& p) const { return vertices.data() + p.first; }
    const ConvexPart& Part(std::uint32_t index) const { return parts[index]; }

private:
    std::vector<Vector2> vertices;
    std::vector<ConvexPart> parts;
};

}  // namespace engine
