#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/matrix2d.h"
#include "engine/math/vector.h"
#include "engine/physics/aabb.h"

namespace engine {

// One convex piece of a world-space shape: `count` corners named from `first` in the buffer's corner
// list, always counter-clockwise (a mirroring transform's reversal is undone when the part is added).
// Pieces of one shape share their corners.
struct ConvexPart {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    Aabb box;
};

// A convex polygon read through a list of corner numbers: corner k is points[corner[k]].
struct ConvexView {
    const Vector2* points = nullptr;
    const std::uint32_t* corner = nullptr;
    std::uint32_t count = 0;

    Vector2 operator[](std::uint32_t k) const { return points[corner[k]]; }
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

// A solid made of convex pieces that share corners, in local units, so that a step maps each corner once
// however many pieces meet there (a concave outline split into convex parts shares most of its corners).
struct ConvexSet {
    struct Piece {
        std::uint32_t first = 0;  // into `indices`
        std::uint32_t count = 0;
        float twiceArea = 0;  // in local units, positive
    };
    std::vector<Vector2> corners;
    std::vector<std::uint32_t> indices;  // the pieces' corners, piece after piece, counter-clockwise
    std::vector<Piece> pieces;
    Aabb bounds;  // around every corner, in local units

    // Appends a convex counter-clockwise piece, reusing the corners already held.
    void Add(const std::vector<Vector2>& piece);
    void Clear();
};

// World-space vertices and convex parts of many shapes, rebuilt every physics step into the same
// storage so that a steady world allocates nothing.
class ShapeBuffer {
public:
    void Clear() {
        vertices.clear();
        corners.clear();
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
    // Appends every piece of `set` (+ `offset`) mapped through `m`, as AddPart would one by one.
    void AddSet(WorldShape& shape, const ConvexSet& set, Vector2 offset, const Matrix2D& m);
    // The shape AddSet would build, without its parts: its box is the set's local bounds mapped through
    // `m` (it holds the built shape's box, and may be larger), and it is empty exactly when the built
    // shape would be. It maps four points however many corners the set has.
    static WorldShape BoundSet(const ConvexSet& set, Vector2 offset, const Matrix2D& m);

    ConvexView PartView(const ConvexPart& p) const {
        return {vertices.data(), corners.data() + p.first, p.count};
    }
    const ConvexPart& Part(std::uint32_t index) const { return parts[index]; }

private:
    // Names `count` vertices as a new part: vertex base + order[k] for each k (base + k without `order`),
    // in reverse when `reversed`. The part is kept unless its box is not finite.
    void AddCorners(WorldShape& shape, std::uint32_t base, const std::uint32_t* order, std::uint32_t count,
                    bool reversed);

    std::vector<Vector2> vertices;
    std::vector<std::uint32_t> corners;  // the parts' corners, as numbers in `vertices`
    std::vector<ConvexPart> parts;
};

}  // namespace engine
