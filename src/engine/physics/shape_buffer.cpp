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
    const auto base = static_cast<std::uint32_t>(vertices.size());
    float twiceArea = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        vertices.push_back(m.MultiplyPoint(points[i] + offset));
        if (i >= 2)
            twiceArea +=
                Vector2::Cross(vertices[base + i - 1] - vertices[base], vertices[base + i] - vertices[base]);
    }
    if (!(std::fabs(twiceArea) > 2 * MIN_PART_AREA)) {
        vertices.resize(base);
        return;
    }
    AddCorners(shape, base, nullptr, count, twiceArea < 0);
}

// An affine map scales every area by its determinant, and a negative one (a mirror) reverses the winding.
void ShapeBuffer::AddSet(WorldShape& shape, const ConvexSet& set, Vector2 offset, const Matrix2D& m) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Sized once and written through a pointer: the loop then keeps the end of the list in a register.
    vertices.resize(base + set.corners.size());
    Vector2* mapped = vertices.data() + base;
    for (Vector2 corner : set.corners) *mapped++ = m.MultiplyPoint(corner + offset);
    const float det = m.determinant();
    for (const ConvexSet::Piece& piece : set.pieces)
        if (piece.count >= 3 && std::fabs(det * piece.twiceArea) > 2 * MIN_PART_AREA)
            AddCorners(shape, base, set.indices.data() + piece.first, piece.count, det < 0);
}

WorldShape ShapeBuffer::BoundSet(const ConvexSet& set, Vector2 offset, const Matrix2D& m) {
    WorldShape s;
    s.kind = WorldShape::Kind::Polygon;
    const float det = m.determinant();
    bool hasArea = false;
    for (const ConvexSet::Piece& piece : set.pieces)
        hasArea |= piece.count >= 3 && std::fabs(det * piece.twiceArea) > 2 * MIN_PART_AREA;
    if (!hasArea || !set.bounds.valid()) return s;
    // Corners are mapped as AddSet maps them (corner + offset, then m), so every mapped corner, the
    // extreme ones included, lies within the mapped corners of the bounds.
    const Vector2 lo = set.bounds.min, hi = set.bounds.max;
    for (Vector2 corner : {lo, Vector2{hi.x, lo.y}, hi, Vector2{lo.x, hi.y}})
        s.box.Include(m.MultiplyPoint(corner + offset));
    s.solid = s.box.valid();
    if (!s.solid) s.box = Aabb{};
    return s;
}

void ShapeBuffer::AddCorners(WorldShape& shape, std::uint32_t base, const std::uint32_t* order,
                             std::uint32_t count, bool reversed) {
    ConvexPart part;
    part.first = static_cast<std::uint32_t>(corners.size());
    part.count = count;
    for (std::uint32_t k = 0; k < count; ++k) {
        std::uint32_t at = reversed ? count - 1 - k : k;
        std::uint32_t corner = base + (order ? order[at] : at);
        corners.push_back(corner);
        part.box.Include(vertices[corner]);
    }
    if (!part.box.valid()) {
        corners.resize(part.first);
        return;
    }
    parts.push_back(part);
    ++shape.partCount;
    shape.box.Include(part.box);
    shape.solid = true;
}

void ConvexSet::Add(const std::vector<Vector2>& piece) {
    Piece added;
    added.first = static_cast<std::uint32_t>(indices.size());
    added.count = static_cast<std::uint32_t>(piece.size());
    for (size_t i = 0; i < piece.size(); ++i) {
        auto known = std::find(corners.begin(), corners.end(), piece[i]);
        indices.push_back(static_cast<std::uint32_t>(known - corners.begin()));
        if (known == corners.end()) {
            corners.push_back(piece[i]);
            bounds.Include(piece[i]);
        }
        if (i >= 2) added.twiceArea += Vector2::Cross(piece[i - 1] - piece[0], piece[i] - piece[0]);
    }
    pieces.push_back(added);
}

void ConvexSet::Clear() {
    corners.clear();
    indices.clear();
    pieces.clear();
    bounds = Aabb{};
}

}  // namespace engine
