/*
 * Keeps the outlines as given beside the convex pieces derived from them. Each accepted change to
 * the outlines runs RebuildParts, which splits all of them again, and the physics step then reads
 * only the pieces, through BoundWorldShape and BuildWorldShape.
 */
#include "engine/physics/polygon_collider2d.h"

#include <cstdio>

#include "engine/physics/convex_decomposition.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    paths.resize(count > 0 ? static_cast<size_t>(count) : 0);
    RebuildParts();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<Vector2> none;
    return index >= 0 && index < pathCount() ? paths[static_cast<size_t>(index)] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0 || index >= pathCount()) {
        std::fprintf(stderr, "physics: '%s' has %d polygon outlines; outline %d not set\n",
                     gameObject().name().c_str(), pathCount(), index);
        return;
    }
    paths[static_cast<size_t>(index)] = std::move(points);
    RebuildParts();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    paths.assign(1, std::move(value));
    RebuildParts();
}

std::vector<std::vector<Vector2>> PolygonCollider2D::convexParts() const {
    std::vector<std::vector<Vector2>> pieces;
    for (const ConvexSet::Piece& piece : parts.pieces) {
        std::vector<Vector2>& points = pieces.emplace_back();
        // A piece is a run of `count` entries in `indices` from `first`, each naming a corner:
        // first 4, count 3 reads entries 4, 5 and 6.
        for (std::uint32_t k = 0; k < piece.count; ++k)
            points.push_back(parts.corners[parts.indices[piece.first + k]]);
    }
    return pieces;
}

void PolygonCollider2D::RebuildParts() {
    // PhysicsWorld::SyncShape compares this count with the one it kept; without the change, a
    // collider that has not moved would keep its old shape.
    ++shapeRevision;
    parts.Clear();
    for (const auto& path : paths)
        for (const auto& piece : ConvexDecomposition::Split(path)) parts.Add(piece);
}

WorldShape PolygonCollider2D::BuildWorldShape(const Matrix2D& m, ShapeBuffer& buffer) const {
    WorldShape shape = buffer.BeginPolygon();
    buffer.AddSet(shape, parts, offset, m);
    return shape;
}

std::optional<WorldShape> PolygonCollider2D::BoundWorldShape(const Matrix2D& m) const {
    return ShapeBuffer::BoundSet(parts, offset, m);
}

}  // namespace engine
