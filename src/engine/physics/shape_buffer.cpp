#include "engine/physics/shape_buffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Parts thinner than this (in square world units) are flat: a zero scale or a degenerate box.
constexpr float MIN_PART_AREA = 1e-6f;
}  // namespace

WorldShape ShapeBuffer::Circle(Vector2 center, float radius) {
    WorldShape s;
    s.kind = WorldShape::Kind::Circle;
    s.center = center;
    s.radius = radius;
    if (!(radius >= 0 && std::isfinite(radius))) return s;
    s.box = Aabb::Around(center, radius);
    s.solid = s.box.valid();
    if (!s.solid) s.box = Aabb{};
    return s;
}

WorldShape ShapeBuffer::BeginPolygon() const {
    WorldShape s;
    s.kind = WorldShape::Kind::Polygon;
    s.firstPart = static_cast<std::uint32_t>(parts.size());
    return s;
}

void ShapeBuffer::AddPart(WorldShape& shape, const Vector2* points, std::uint32_t count, Vector2 offset,
                          const Matrix2D& m) {
    if (count < 3) return;
    ConvexPart part;
    part.first = static_cast<std::uint32_t>(vertices.size());
    part.count = count;
    float twiceArea = 0;
    Vector2 first = m.MultiplyPoint(points[0] + offset);
    Vector2 prev = first;
    vertices.push_back(first);
    part.box.Include(first);
    for (std::uint32_t i = 1; i < count; ++i) {
        Vector2 v = m.MultiplyPoint(points[i] + offset);
        twiceArea += Vector2::Cross(prev - first, v - first);
        vertices.push_back(v);
        part.box.Include(v);
        prev = v;
    }
    if (!(std::fabs(twiceArea) > 2 * MIN_PART_AREA) || !part.box.valid()) {
        vertices.resize(part.first);
        return;
    }
    if (twiceArea < 0) std::reverse(vertices.begin() + part.first, vertices.end());
    parts.push_back(part);
    ++shape.partCount;
    shape.box.Include(part.box);
    shape.solid = true;
}

}  // namespace engine
