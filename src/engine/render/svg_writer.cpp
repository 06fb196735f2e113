#include "engine/render/svg_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/matrix2d.h"

namespace engine {

namespace {

// Colours closer than this in every channel count as one (a 1/255 step is 0.0039).
constexpr float SAME_COLOR = 0.002f;
// Width in pixels of the edge that closes the seams between opaque triangles.
constexpr float SEAM_WIDTH = 0.6f;

int Byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

std::string Hex(const Color& c) {
    return fmt::format("#{:02x}{:02x}{:02x}", Byte(c.r), Byte(c.g), Byte(c.b));
}

bool Same(const Color& x, const Color& y) {
    return std::fabs(x.r - y.r) < SAME_COLOR && std::fabs(x.g - y.g) < SAME_COLOR &&
           std::fabs(x.b - y.b) < SAME_COLOR && std::fabs(x.a - y.a) < SAME_COLOR;
}

struct Corner {
    Vector2 p;
    Color c;
};

class Writer {
public:
    Writer(int w, int h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    void Pass(const DrawPass& pass) {
        toPixels = Matrix2D{width, 0, 0, -height, 0, height} * pass.viewProjection;
        for (std::size_t i = 0; i < pass.clips.size(); ++i) Clip(pass, i);
        for (const DrawCommand& command : pass.commands) {
            if (command.kind != DrawCommand::Kind::Mesh || command.texture != DrawCommand::NO_TEXTURE)
                continue;
            const bool clipped = command.clip >= 0 && command.clip < static_cast<int>(pass.clips.size());
            if (clipped) body += fmt::format("<g clip-path=\"url(#c{}-{})\">\n", passNumber, command.clip);
            const std::size_t end =
                std::min<std::size_t>(command.firstIndex + command.indexCount, pass.indices.size());
            for (std::size_t i = command.firstIndex; i + 2 < end; i += 3) Triangle(pass, i);
            if (clipped) body += "</g>\n";
        }
        ++passNumber;
    }

    std::string Finish() const {
        return fmt::format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} "
            "{1}\">\n"
            "<defs>\n{2}</defs>\n{3}</svg>\n",
            width, height, defs, body);
    }

private:
    void Clip(const DrawPass& pass, std::size_t index) {
        const Rect& r = pass.clips[index];
        Vector2 a = toPixels.MultiplyPoint(r.min()), b = toPixels.MultiplyPoint(r.max());
        defs += fmt::format(
            "<clipPath id=\"c{}-{}\"><rect x=\"{:.2f}\" y=\"{:.2f}\" width=\"{:.2f}\" "
            "height=\"{:.2f}\"/></clipPath>\n",
            passNumber, index, std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
            std::fabs(b.y - a.y));
    }

    Corner At(const DrawPass& pass, std::uint32_t index) const {
        if (index >= pass.vertices.size()) return {};
        const DrawVertex& v = pass.vertices[index];
        return {toPixels.MultiplyPoint(v.position), v.color};
    }

    void Triangle(const DrawPass& pass, std::size_t first) {
        std::array<Corner, 3> t = {At(pass, pass.indices[first]), At(pass, pass.indices[first + 1]),
                                   At(pass, pass.indices[first + 2])};
        const float area =
            (t[1].p.x - t[0].p.x) * (t[2].p.y - t[0].p.y) - (t[2].p.x - t[0].p.x) * (t[1].p.y - t[0].p.y);
        if (!(std::fabs(area) > 1e-6f)) return;  // nothing to fill (or NaN)
        if (std::max({t[0].c.a, t[1].c.a, t[2].c.a}) * 255 < 0.5f) return;
        const std::string points = fmt::format("{:.2f},{:.2f} {:.2f},{:.2f} {:.2f},{:.2f}", t[0].p.x,
                                               t[0].p.y, t[1].p.x, t[1].p.y, t[2].p.x, t[2].p.y);
        const bool opaque = std::min({t[0].c.a, t[1].c.a, t[2].c.a}) >= 1;
        const bool flat = Same(t[0].c, t[1].c) && Same(t[0].c, t[2].c);
        const float alpha = t[0].c.a;
        std::string fill = flat ? Hex(t[0].c) : fmt::format("url(#g{})", Gradient(t));
        // Smoothed edges would let seams show between neighbours: opaque triangles are edged in their own
        // paint; translucent ones (glows, rays, which fade out at their rims) are drawn unsmoothed, since an
        // edge would show twice through them.
        std::string edge = opaque
                               ? fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                                             fill, SEAM_WIDTH)
                               : " shape-rendering=\"crispEdges\"";
        body += fmt::format("<polygon points=\"{}\" fill=\"{}\"{}{}/>\n", points, fill,
                            flat ? Opacity(alpha) : "", edge);
    }

    // A gradient along the way the triangle's colour changes most, from its first-reached corner to its
    // last; corners in between take the colour on the way, which is their own when the shading runs one way.
    int Gradient(std::array<Corner, 3>& t) {
        auto weight = [](const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b + c.a; };
        // The direction of steepest change of the weighted colour over the triangle.
        const Vector2 e1 = t[1].p - t[0].p, e2 = t[2].p - t[0].p;
        const float d1 = weight(t[1].c) - weight(t[0].c), d2 = weight(t[2].c) - weight(t[0].c);
        const float det = e1.x * e2.y - e2.x * e1.y;
        Vector2 g{(d1 * e2.y - d2 * e1.y) / det, (e1.x * d2 - e2.x * d1) / det};
        if (!(g.x * g.x + g.y * g.y > 1e-12f)) g = e1;  // only hue changes: any way across will do
        auto along = [&](const Corner& c) { return c.p.x * g.x + c.p.y * g.y; };
        std::sort(t.begin(), t.end(), [&](const Corner& x, const Corner& y) { return along(x) < along(y); });
        // Both ends on the gradient's line through the first corner.
        const float length = along(t[2]) - along(t[0]);
        const float norm = g.x * g.x + g.y * g.y;
        const Vector2 to = t[0].p + g * (length / norm);
        const float middle = length > 0 ? (along(t[1]) - along(t[0])) / length : 0.5f;
        defs += fmt::format(
            "<linearGradient id=\"g{}\" gradientUnits=\"userSpaceOnUse\" x1=\"{:.2f}\" y1=\"{:.2f}\" "
            "x2=\"{:.2f}\" "
            "y2=\"{:.2f}\">{}{}{}</linearGradient>\n",
            gradients, t[0].p.x, t[0].p.y, to.x, to.y, Stop(0, t[0].c), Stop(middle, t[1].c),
            Stop(1, t[2].c));
        return gradients++;
    }

    static std::string Stop(float offset, const Color& c) {
        return fmt::format("<stop offset=\"{:.4f}\" stop-color=\"{}\"{}/>", offset, Hex(c),
                           c.a < 1 ? fmt::format(" stop-opacity=\"{:.3f}\"", std::max(c.a, 0.0f)) : "");
    }

    static std::string Opacity(float a) { return a < 1 ? fmt::format(" fill-opacity=\"{:.3f}\"", a) : ""; }

    float width;
    float height;
    Matrix2D toPixels;
    int passNumber = 0;
    int gradients = 0;
    std::string defs;
    std::string body;
};

}  // namespace

std::string SvgWriter::Write(const DrawList& list, int width, int height) {
    Writer writer(std::max(width, 1), std::max(height, 1));
    for (DrawList::PassId id : {DrawList::PassId::World, DrawList::PassId::Ui})
        if (const DrawPass& pass = list.pass(id); pass.enabled) writer.Pass(pass);
    return writer.Finish();
}

}  // namespace engine
