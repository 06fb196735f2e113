#include "engine/physics/polygon_collider2d.h"

#include <cstdio>

#include "engine/physics/convex_decomposition.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    paths.resize(count > 0 ? static_cast<size_t>(count) : 0);
    RebuildParts();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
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

void PolygonCollider2D::RebuildParts() {
    parts.clear();
    for (const auto& path : paths)
        for (auto& piece : ConvexDecomposition::Split(path)) parts.push_back(std::move(piece));
}

WorldShape PolygonCollider2D::BuildWorldShape(const Matrix2D& m, ShapeBuffer& buffer) const {
    WorldShape shape = buffer.BeginPolygon();
    for (const auto& part : parts)
        buffer.AddPart(shape, part.data(), static_cast<std::uint32_t>(part.size()), offset, m);
    return shape;
}

}  // namespace engine
