#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace game {

// Outlines and bands the drawings build their pictures from (at registration; these allocate).
class ArtShapes {
public:
    // The unit vector `degrees` counter-clockwise from +x.
    static engine::Vector2 Direction(float degrees);
    // `segments` points round a whole ellipse, counter-clockwise from +x, the first not repeated at the end.
    static std::vector<engine::Vector2> Ellipse(engine::Vector2 centre, engine::Vector2 radii, int segments);
    // Points of an elliptic arc from `fromDegrees` to `toDegrees` (counter-clockwise), ends included.
    static std::vector<engine::Vector2> Arc(engine::Vector2 centre, engine::Vector2 radii, float fromDegrees,
                                            float toDegrees, int segments);
    // A star outline of `points` tips, the first pointing at `degrees`.
    static std::vector<engine::Vector2> Star(engine::Vector2 centre, float outer, float inner, int points,
                                             float degrees = 90);
    // The two sides of a band `widths[i]` wide around each point of `spine`, as one closed outline (left
    // side out, right side back). `widths` must have a width per spine point.
    static std::vector<engine::Vector2> RibbonOutline(std::span<const engine::Vector2> spine,
                                                      std::span<const float> widths);

    // The smallest convex outline around `points`, counter-clockwise.
    static std::vector<engine::Vector2> ConvexHull(std::vector<engine::Vector2> points);
    // A sprite's own box, (0, 0)-(size), where its drawing draws.
    static engine::Rect Box(const engine::Sprite& sprite);
    // `rect` shrunk by `by` on every side.
    static engine::Rect Inset(const engine::Rect& rect, float by);
    // The UI's rounded plate in `box`: a drop shadow, a rim of `rim`, the body shaded `bottom` to `top` and a
    // soft sheen over its upper half; corners at most `maxCorner`.
    static void Plate(engine::Painter& painter, const engine::Rect& box, engine::Color bottom,
                      engine::Color top, engine::Color rim, float maxCorner);
    // The box around `points`; an empty Rect at the origin for no points.
    static engine::Rect Bounds(std::span<const engine::Vector2> points);

    // Quads between two polylines of the same length, shaded per point (a colour per point of each side,
    // or one colour for a side).
    static void Strip(engine::Painter& painter, std::span<const engine::Vector2> a,
                      std::span<const engine::Vector2> b, std::span<const engine::Color> colorsA,
                      std::span<const engine::Color> colorsB);
    // A grid of quads over `points` given row by row, `columns` points a row, shaded per point (`colors`
    // one per point): a smooth two-way gradient.
    static void Grid(engine::Painter& painter, std::span<const engine::Vector2> points,
                     std::span<const engine::Color> colors, std::size_t columns);
    // A band along `spine` (see RibbonOutline), shaded from `base` at the first point to `tip` at the last.
    static void Ribbon(engine::Painter& painter, std::span<const engine::Vector2> spine,
                       std::span<const float> widths, engine::Color base, engine::Color tip);
    // A GradientPolygon edged with a line `width` wide in `edge`.
    static void Outlined(engine::Painter& painter, std::span<const engine::Vector2> outline,
                         engine::Color bottom, engine::Color top, engine::Color edge, float width);
    // A polygon filled with a vertical gradient (`bottom` at its lowest point, `top` at its highest), cut
    // into triangles once by ear clipping.
    static void GradientPolygon(engine::Painter& painter, std::span<const engine::Vector2> outline,
                                engine::Color bottom, engine::Color top);
    // A simple polygon cut into triangles by ear clipping, each point coloured by `colorAt`.
    static void ShadedPolygon(engine::Painter& painter, std::span<const engine::Vector2> outline,
                              const std::function<engine::Color(engine::Vector2)>& colorAt);
};

}  // namespace game
