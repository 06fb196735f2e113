/*
 * Turns a few numbers into point lists, and point lists into coloured triangles for a Painter. The
 * outline builders return plain vectors that callers can extend or pass to the fillers. Bands and
 * grids build their own triangle indices and go straight to FillMesh, while free-form outlines are
 * ear-clipped in ShadedPolygon, with GradientPolygon and Outlined layered on top of it. Nothing is
 * kept between calls.
 */
#include "art/art_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/physics/aabb.h"
#include "engine/render/triangulator.h"

namespace game {

using namespace engine;

Vector2 ArtShapes::Direction(float degrees) {
    return {std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
}

// The angle is divided by `segments`, so the last point stops one step short of the first: 4
// segments give 0, 90, 180 and 270 degrees. Zero or fewer segments give an empty list.
std::vector<Vector2> ArtShapes::Ellipse(Vector2 centre, Vector2 radii, int segments) {
    std::vector<Vector2> points;
    for (int i = 0; i < segments; ++i) {
        float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + Vector2{radii.x * std::cos(angle), radii.y * std::sin(angle)});
    }
    return points;
}

std::vector<Vector2> ArtShapes::Arc(Vector2 centre, Vector2 radii, float fromDegrees, float toDegrees,
                                    int segments) {
    // At least one segment keeps the division below from being by zero. The result has `segments`
    // + 1 points, so 12 segments give 13.
    segments = std::max(segments, 1);
    std::vector<Vector2> points;
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float angle = (fromDegrees + (toDegrees - fromDegrees) * t) * Mathf::Deg2Rad;
        points.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
    }
    return points;
}

std::vector<Vector2> ArtShapes::Star(Vector2 centre, float outer, float inner, int points, float degrees) {
    std::vector<Vector2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        float angle =
            (degrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * Mathf::Deg2Rad;
        float radius = i % 2 == 0 ? outer : inner;
        outline.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return outline;
}

std::vector<Vector2> ArtShapes::RibbonOutline(std::span<const Vector2> spine, std::span<const float> widths) {
    const std::size_t n = std::min(spine.size(), widths.size());
    std::vector<Vector2> left, right;
    for (std::size_t i = 0; i < n; ++i) {
        // The direction at a point runs from the neighbour before to the one after, which shares a
        // bend between both segments; an end point stands in for its missing neighbour.
        Vector2 before = spine[i > 0 ? i - 1 : i], after = spine[i + 1 < n ? i + 1 : i];
        Vector2 along = (after - before).normalized();
        Vector2 side{-along.y, along.x};
        left.push_back(spine[i] + side * (widths[i] / 2));
        right.push_back(spine[i] - side * (widths[i] / 2));
    }
    // The right side goes in reversed, so point i and point 2n - 1 - i face each other across the
    // spine; Ribbon splits the outline by that rule.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::vector<Vector2> ArtShapes::ConvexHull(std::vector<Vector2> points) {
    if (points.size() < 3) return points;
    std::sort(points.begin(), points.end(),
              [](Vector2 p, Vector2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    // Monotone chain: the lower hull left to right, then the upper hull back.
    std::vector<Vector2> hull(2 * points.size());
    std::size_t k = 0;
    auto turnsLeft = [&](Vector2 p) {
        // Strictly greater than zero, so a point in line with the last two replaces the middle
        // one.
        return Vector2::Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) > 0;
    };
    for (Vector2 p : points) {
        while (k >= 2 && !turnsLeft(p)) --k;
        hull[k++] = p;
    }
    // The upper pass must not pop the finished lower hull: its rightmost point, at index k - 1,
    // stays, and popping starts once a point lies beyond it.
    const std::size_t lower = k + 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (k >= lower && !turnsLeft(*it)) --k;
        hull[k++] = *it;
    }
    // The upper pass ends on the leftmost point, which already opens the hull, so the repeat is
    // cut off.
    hull.resize(k - 1);
    return hull;
}

Rect ArtShapes::Bounds(std::span<const Vector2> points) {
    Aabb box;
    for (Vector2 p : points) box.Include(p);
    return box.ToRect();
}

void ArtShapes::Strip(Painter& painter, std::span<const Vector2> a, std::span<const Vector2> b,
                      std::span<const Color> colorsA, std::span<const Color> colorsB) {
    const std::size_t n = std::min(a.size(), b.size());
    if (n < 2 || colorsA.empty() || colorsB.empty()) return;
    std::vector<Vector2> positions;
    std::vector<Color> colors;
    for (std::size_t i = 0; i < n; ++i) {
        positions.push_back(a[i]);
        colors.push_back(colorsA[colorsA.size() == 1 ? 0 : std::min(i, colorsA.size() - 1)]);
        positions.push_back(b[i]);
        colors.push_back(colorsB[colorsB.size() == 1 ? 0 : std::min(i, colorsB.size() - 1)]);
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        // Points were stored in pairs, so pair i sits at 2i and 2i + 1. For i = 1 the triangles
        // are 2, 3, 5 and 2, 5, 4, which share the diagonal from 2 to 5.
        std::uint32_t k = 2 * i;
        indices.insert(indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
    }
    painter.FillMesh(positions, colors, indices);
}

void ArtShapes::Grid(Painter& painter, std::span<const Vector2> points, std::span<const Color> colors,
                     std::size_t columns) {
    if (columns < 2 || points.size() < 2 * columns) return;
    const auto stride = static_cast<std::uint32_t>(columns);
    const auto rows = static_cast<std::uint32_t>(points.size() / columns);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t r = 0; r + 1 < rows; ++r)
        for (std::uint32_t c = 0; c + 1 < stride; ++c) {
            std::uint32_t k = r * stride + c;
            indices.insert(indices.end(), {k, k + 1, k + stride + 1, k, k + stride + 1, k + stride});
        }
    painter.FillMesh(points.first(rows * columns), colors, indices);
}

void ArtShapes::Ribbon(Painter& painter, std::span<const Vector2> spine, std::span<const float> widths,
                       Color base, Color tip) {
    const std::size_t n = std::min(spine.size(), widths.size());
    if (n < 2) return;
    std::vector<Vector2> outline = RibbonOutline(spine.first(n), widths.first(n));
    std::vector<Vector2> left(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(n));
    // Read from the back, the outline gives the right side in spine order, so both sides pair up
    // point by point in Strip.
    std::vector<Vector2> right(outline.rbegin(), outline.rbegin() + static_cast<std::ptrdiff_t>(n));
    std::vector<Color> colors;
    for (std::size_t i = 0; i < n; ++i)
        colors.push_back(Color::Lerp(base, tip, static_cast<float>(i) / static_cast<float>(n - 1)));
    Strip(painter, left, right, colors, colors);
}

void ArtShapes::GradientPolygon(Painter& painter, std::span<const Vector2> outline, Color bottom, Color top) {
    if (outline.size() < 3) return;
    const Rect box = Bounds(outline);
    // A flat outline has no height; the small floor keeps the division finite.
    const float span = std::max(box.height, 1e-6f);
    ShadedPolygon(painter, outline,
                  [&](Vector2 p) { return Color::Lerp(bottom, top, (p.y - box.y) / span); });
}

void ArtShapes::ShadedPolygon(Painter& painter, std::span<const Vector2> outline,
                              const std::function<Color(Vector2)>& colorAt) {
    if (outline.size() < 3) return;
    std::vector<Color> colors;
    // The colour is asked for at the outline's points and no inner points are added, so `colorAt`
    // can't place detail inside the polygon.
    for (Vector2 p : outline) colors.push_back(colorAt(p));
    Triangulator triangulator;
    painter.FillMesh(outline, colors, triangulator.EarClip(outline));
}

void ArtShapes::Outlined(Painter& painter, std::span<const Vector2> outline, Color bottom, Color top,
                         Color edge, float width) {
    GradientPolygon(painter, outline, bottom, top);
    painter.StrokePolyline(outline, width, edge, true);
}

Rect ArtShapes::Box(const Sprite& sprite) { return {0, 0, sprite.size.x, sprite.size.y}; }

Rect ArtShapes::Inset(const Rect& rect, float by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

void ArtShapes::Plate(Painter& painter, const Rect& box, Color bottom, Color top, Color rim,
                      float maxCorner) {
    // Corners can't exceed half of either side: a 200 by 60 box with `maxCorner` 40 gets 30.
    const float radius = std::min({box.width * 0.5f, box.height * 0.5f, maxCorner});
    painter.FillRoundedRect({box.x + 4, box.y - 8, box.width, box.height}, radius, Color{0, 0, 0, 0.25f});
    painter.FillRoundedRect(box, radius, rim);
    // Inset by 4 with the radius 4 smaller, the body leaves a rim of even width, round the corners
    // too.
    painter.FillRoundedRect(Inset(box, 4), radius - 4, bottom, top);
    painter.FillRoundedRect({box.x + 10, box.y + box.height * 0.55f, box.width - 20, box.height * 0.38f},
                            radius * 0.7f, Color{1, 1, 1, 0}, Color{1, 1, 1, 0.1f});
}

}  // namespace game
