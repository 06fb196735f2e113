/*
 * Measures how many screens' worth of area a pass's mesh triangles cover. Measure maps vertices to
 * pixels, narrows the screen box by the command's clip rectangle, and has AreaInside cut each
 * triangle to that box and take the area of what remains. The sums are divided by the screen's
 * area and grouped by layer and order. Overlapping triangles add up, so a result can exceed 1.
 */
#include "engine/render/draw_coverage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// A convex polygon: a triangle and what is left of it as the box's sides cut it.
using Polygon = std::vector<Vector2>;

// Keeps the part of `in` where `inside` holds, the side between being where `along` crosses `limit`.
template <typename Inside, typename Cross>
Polygon Cut(const Polygon& in, Inside inside, Cross cross) {
    // Walks the edges in order, keeping inside corners and adding a point where an edge changes
    // side, so the outline stays in order for the next cut. An empty polygon comes back empty.
    Polygon out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Vector2 a = in[i], b = in[(i + 1) % in.size()];
        const bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        // The ends lie on opposite sides of the limit here, so their coordinates on that axis
        // differ and the division in `cross` has a non-zero divisor.
        if (ina != inb) out.push_back(cross(a, b));
    }
    return out;
}

// The area of triangle abc inside the axis-aligned box [x0, x1] x [y0, y1].
float AreaInside(Vector2 a, Vector2 b, Vector2 c, float x0, float y0, float x1, float y1) {
    Polygon p{a, b, c};
    auto atX = [](float x) {
        return [x](Vector2 u, Vector2 v) { return Vector2{x, u.y + (v.y - u.y) * (x - u.x) / (v.x - u.x)}; };
    };
    auto atY = [](float y) {
        return [y](Vector2 u, Vector2 v) { return Vector2{u.x + (v.x - u.x) * (y - u.y) / (v.y - u.y), y}; };
    };
    p = Cut(
        p, [x0](Vector2 q) { return q.x >= x0; }, atX(x0));
    p = Cut(
        p, [x1](Vector2 q) { return q.x <= x1; }, atX(x1));
    p = Cut(
        p, [y0](Vector2 q) { return q.y >= y0; }, atY(y0));
    p = Cut(
        p, [y1](Vector2 q) { return q.y <= y1; }, atY(y1));
    // Shoelace sum, which yields twice the signed area; the absolute value makes the triangle's
    // winding irrelevant.
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 u = p[i], v = p[(i + 1) % p.size()];
        twice += u.x * v.y - v.x * u.y;
    }
    return std::fabs(twice) / 2;
}

}  // namespace

DrawCoverage::Pass DrawCoverage::Measure(const DrawList& list, DrawList::PassId id, int width, int height) {
    Pass result;
    const DrawPass& pass = list.pass(id);
    if (!pass.enabled || width <= 0 || height <= 0) return result;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // The view projection's output is taken as 0..1 across the target, so scaling by width and
    // height gives pixels.
    const Matrix2D toPixels = Matrix2D{w, 0, 0, h, 0, 0} * pass.viewProjection;
    const float screen = w * h;
    for (const DrawCommand& command : pass.commands) {
        if (command.kind != DrawCommand::Kind::Mesh) continue;
        float x0 = 0, y0 = 0, x1 = w, y1 = h;
        // NO_CLIP and indices outside the list leave the full screen as the box.
        if (command.clip >= 0 && command.clip < static_cast<int>(pass.clips.size())) {
            const Rect& r = pass.clips[static_cast<std::size_t>(command.clip)];
            const Vector2 a = toPixels.MultiplyPoint(r.min()), b = toPixels.MultiplyPoint(r.max());
            // The corners are ordered again with min and max because the projection may flip an
            // axis.
            x0 = std::max(x0, std::min(a.x, b.x));
            x1 = std::min(x1, std::max(a.x, b.x));
            y0 = std::max(y0, std::min(a.y, b.y));
            y1 = std::min(y1, std::max(a.y, b.y));
        }
        float area = 0;
        const std::size_t end =
            std::min<std::size_t>(command.firstIndex + command.indexCount, pass.indices.size());
        // A box with no width or height skips the loop and leaves the area at 0. On a 100 x 100
        // target, a full-screen quad adds 5000 + 5000, which is 1 screen.
        for (std::size_t i = command.firstIndex; x1 > x0 && y1 > y0 && i + 3 <= end; i += 3) {
            const std::uint32_t a = pass.indices[i], b = pass.indices[i + 1], c = pass.indices[i + 2];
            if (std::max({a, b, c}) >= pass.vertices.size()) continue;
            auto at = [&](std::uint32_t k) { return toPixels.MultiplyPoint(pass.vertices[k].position); };
            area += AreaInside(at(a), at(b), at(c), x0, y0, x1, y1);
        }
        const float screens = area / screen;
        result.screens += screens;
        // Merges with the last entry alone, so one entry per layer and order relies on the pass
        // having been sorted first.
        if (!result.layers.empty() && result.layers.back().layer == command.layer &&
            result.layers.back().order == command.order)
            result.layers.back().screens += screens;
        else
            result.layers.push_back({command.layer, command.order, screens});
    }
    return result;
}

float DrawCoverage::Screens(const DrawList& list, int width, int height) {
    return Measure(list, DrawList::PassId::World, width, height).screens +
           Measure(list, DrawList::PassId::Ui, width, height).screens;
}

}  // namespace engine
