/*
 * Decides whether two world-space shapes touch, going from cheap box tests to exact geometry.
 * Shapes turns away empty or distant pairs and picks a test by kind; circles against polygons go
 * through CircleShape, polygon pairs through PolygonShapes, and both walk the convex parts until
 * one pair meets. Distances are compared as squares, which avoids square roots. Each shape must be
 * read with the buffer that holds its parts, since its part numbers mean nothing in another one.
 */
#include "engine/physics/shape_overlap.h"

#include <algorithm>

namespace engine::ShapeOverlap {

namespace {

// True when every vertex of `other` lies strictly outside one edge of `poly`.
bool HasSeparatingEdge(ConvexView poly, ConvexView other) {
    for (std::uint32_t i = 0; i < poly.count; ++i) {
        Vector2 a = poly[i];
        Vector2 edge = poly[i + 1 < poly.count ? i + 1 : 0] - a;
        // Counts the leading vertices strictly outside this edge. For the edge (0,0) to (1,0), a
        // vertex at y = -1 gives a cross product of -1 and is passed, while one at y = 0 gives 0
        // and stops the scan, so mere contact does not separate.
        std::uint32_t j = 0;
        while (j < other.count && Vector2::Cross(edge, other[j] - a) < 0) ++j;
        if (j == other.count) return true;
    }
    return false;
}

// Squared distance from a point to the nearest point of a box (0 inside it).
float DistanceSquared(Vector2 p, const Aabb& box) {
    // With min not above max, at most one of the two terms is positive, so the sum is the gap on
    // this axis.
    float dx = std::max(box.min.x - p.x, 0.0f) + std::max(p.x - box.max.x, 0.0f);
    float dy = std::max(box.min.y - p.y, 0.0f) + std::max(p.y - box.max.y, 0.0f);
    return dx * dx + dy * dy;
}

// Squared distance from a point to the farthest corner of a box.
float FarthestSquared(Vector2 p, const Aabb& box) {
    float dx = std::max(p.x - box.min.x, box.max.x - p.x);
    float dy = std::max(p.y - box.min.y, box.max.y - p.y);
    return dx * dx + dy * dy;
}

bool CircleShape(Vector2 center, float radius, const WorldShape& poly, const ShapeBuffer& shapes) {
    float reach2 = radius * radius;
    if (!CircleReachesBox(center, radius, poly.box)) return false;
    // Shapes has already rejected empty shapes, so a box wholly within the circle has something in
    // it to hit and no part needs testing.
    if (CircleHoldsBox(center, radius, poly.box)) return true;
    for (std::uint32_t i = 0; i < poly.partCount; ++i) {
        const ConvexPart& p = shapes.Part(poly.firstPart + i);
        if (DistanceSquared(center, p.box) <= reach2 && CircleConvex(center, radius, shapes.PartView(p)))
            return true;
    }
    return false;
}

bool PolygonShapes(const WorldShape& a, const ShapeBuffer& inA, const WorldShape& b, const ShapeBuffer& inB) {
    for (std::uint32_t i = 0; i < a.partCount; ++i) {
        const ConvexPart& pa = inA.Part(a.firstPart + i);
        // A part of a that misses the whole of b's box cannot meet any of its parts, which saves
        // the inner loop.
        if (!pa.box.Overlaps(b.box)) continue;
        for (std::uint32_t j = 0; j < b.partCount; ++j) {
            const ConvexPart& pb = inB.Part(b.firstPart + j);
            if (pa.box.Overlaps(pb.box) && Convexes(inA.PartView(pa), inB.PartView(pb))) return true;
        }
    }
    return false;
}

}  // namespace

bool CircleHoldsBox(Vector2 center, float radius, const Aabb& box) {
    return FarthestSquared(center, box) <= radius * radius;
}

bool CircleReachesBox(Vector2 center, float radius, const Aabb& box) {
    // Written as a negation so that a NaN distance counts as reaching and the box alone does not
    // rule the shape out.
    return !(DistanceSquared(center, box) > radius * radius);
}

bool Circles(Vector2 centerA, float radiusA, Vector2 centerB, float radiusB) {
    float reach = radiusA + radiusB;
    return (centerA - centerB).sqrMagnitude() <= reach * reach;
}

bool CircleConvex(Vector2 center, float radius, ConvexView polygon) {
    const std::uint32_t count = polygon.count;
    // Outside the polygon, the nearest point lies on an edge that has the centre on its outer side.
    float reach2 = radius * radius;
    // Stays true only if the centre is on the inner side of, or on, every edge; this relies on
    // counter-clockwise corners.
    bool inside = true;
    for (std::uint32_t i = 0; i < count; ++i) {
        Vector2 a = polygon[i];
        Vector2 edge = polygon[i + 1 < count ? i + 1 : 0] - a;
        Vector2 toCenter = center - a;
        if (Vector2::Cross(edge, toCenter) >= 0) continue;
        inside = false;
        float length2 = edge.sqrMagnitude();
        // Clamping keeps the nearest point on the edge itself. For the edge (0,0) to (4,0) and
        // centre (6,-1), t is 24/16 = 1.5, clamped to 1, so the nearest point is (4,0) at squared
        // distance 5: radius 2 misses, radius 3 hits. A zero-length edge uses its start point,
        // avoiding a division by zero.
        float t = length2 > 0 ? std::clamp(Vector2::Dot(toCenter, edge) / length2, 0.0f, 1.0f) : 0.0f;
        if ((toCenter - edge * t).sqrMagnitude() <= reach2) return true;
    }
    return inside;
}

// Both orders are needed, because the separating edge may belong to either polygon.
bool Convexes(ConvexView a, ConvexView b) { return !HasSeparatingEdge(a, b) && !HasSeparatingEdge(b, a); }

bool Shapes(const WorldShape& a, const ShapeBuffer& inA, const WorldShape& b, const ShapeBuffer& inB) {
    if (a.empty() || b.empty() || !a.box.Overlaps(b.box)) return false;
    bool circleA = a.kind == WorldShape::Kind::Circle;
    bool circleB = b.kind == WorldShape::Kind::Circle;
    if (circleA && circleB) return Circles(a.center, a.radius, b.center, b.radius);
    if (circleA) return CircleShape(a.center, a.radius, b, inB);
    if (circleB) return CircleShape(b.center, b.radius, a, inA);
    return PolygonShapes(a, inA, b, inB);
}

}  // namespace engine::ShapeOverlap
