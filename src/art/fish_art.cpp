#include "art/fish_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "art/art_shapes.h"
#include "art/art_sprite.h"
#include "art/fish_skeleton_builder.h"
#include "art/picture_mesh.h"
#include "art/tone.h"
#include "engine/math/mathf.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_art.h"

namespace game {

using namespace engine;

namespace {

using Layout = FishSkeletonBuilder::Layout;

// Width of the dark outline round every part, in skeleton units (about two pixels on a fish in the arena).
constexpr float LINE = 0.38f;
// A stacked head: the front of the body up to this many body half-lengths behind the snout (and at least
// this share of the body's height, so tall fish keep a head, not a slice), drawn this many units wide (a
// sword stacks heads half a head apart) and at most this high.
constexpr float HEAD_CUT = 0.8f;
constexpr float HEAD_CUT_HEIGHTS = 0.55f;
constexpr float HEAD_WIDTH = 6;
constexpr float HEAD_MAX_HEIGHT = 7;
// Curves are baked for a picture of about this many pixels per skeleton unit.
constexpr float BAKE_PIXELS_PER_UNIT = 10;

// ---------------------------------------------------------------------------------------------------------
// Baking: a part is painted once and replayed as that mesh every frame.

// Paints `paint` through `toBox` (art space to the picture's box of `size`) into a mesh.
PictureMesh Bake(Vector2 size, const Matrix2D& toBox, const std::function<void(Painter&)>& paint) {
    return PictureMesh::RecordCovering(size, BAKE_PIXELS_PER_UNIT, [&](Painter& p) {
        p.SetMatrix(toBox);
        paint(p);
    });
}

// A part drawn in the body bone's space and shown in its region `box`.
PictureMesh BakePart(const Rect& box, const std::function<void(Painter&)>& paint) {
    return Bake(box.size(), Matrix2D::TRS(-box.min(), 0, Vector2::one()), paint);
}

// ---------------------------------------------------------------------------------------------------------
// Colours.

constexpr Color AMBER{0.88f, 0.62f, 0.18f, 1};
constexpr Color PUPIL{0.05f, 0.05f, 0.09f, 1};
constexpr Color SCLERA{0.97f, 0.98f, 1.0f, 1};
constexpr Color TOOTH{1.0f, 0.98f, 0.92f, 1};
constexpr Color SCAR{0.96f, 0.78f, 0.74f, 1};
constexpr Color FLESH{0.9f, 0.42f, 0.45f, 1};
constexpr Color BONE{0.98f, 0.93f, 0.86f, 1};

// A species' colours as the parts use them.
struct Palette {
    Color top;
    Color belly;
    Color fin;
    Color mark;
    Color outline;
    Color iris;
    Color glow;  // transparent: no glow
};

Palette PaletteOf(const FishSpecies& s) {
    Color outline = Tone::Shade(Color::Lerp(s.colorTop, s.colorFin, 0.5f), 0.4f);
    Color iris = s.eyeGlow.a > 0 ? s.eyeGlow : Color::Lerp(s.colorFin, AMBER, 0.45f);
    return {s.colorTop,           s.colorBelly, s.colorFin, s.patternColor, Tone::Alpha(outline, 1),
            Tone::Alpha(iris, 1), s.eyeGlow};
}

// The body's shading from belly (at 0) to back (at 1): a shadowed belly, the light underside, a soft turn at
// the flank and a darker ridge along the back.
std::array<Tone::Stop, 5> BodyStops(const Palette& c) {
    return {{{0, Tone::Shade(c.belly, 0.8f)},
             {0.24f, c.belly},
             {0.5f, Color::Lerp(c.belly, c.top, 0.6f)},
             {0.74f, c.top},
             {1, Tone::Shade(c.top, 0.78f)}}};
}

// ---------------------------------------------------------------------------------------------------------
// Geometry.

// A counter-clockwise polygon with each edge i (from point i to i + 1) moved `distance(i)` units inwards.
// Sharp corners are cut at four distances so thin tips stay inside.
std::vector<Vector2> Inset(std::span<const Vector2> polygon,
                           const std::function<float(std::size_t)>& distance) {
    const std::size_t n = polygon.size();
    auto inward = [&](std::size_t edge) {
        Vector2 d = polygon[(edge + 1) % n] - polygon[edge];
        float length = d.magnitude();
        return length > 0 ? Vector2{-d.y / length, d.x / length} : Vector2{};
    };
    std::vector<Vector2> inset;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t before = (i + n - 1) % n;
        Vector2 n1 = inward(before), n2 = inward(i);
        float d1 = distance(before), d2 = distance(i);
        float det = Vector2::Cross(n1, n2);
        Vector2 move = std::fabs(det) < 1e-4f
                           ? n2 * d2
                           : Vector2{(d1 * n2.y - d2 * n1.y) / det, (n1.x * d2 - n2.x * d1) / det};
        float limit = 4 * std::max(d1, d2);
        if (move.magnitude() > limit) move = move.normalized() * limit;
        inset.push_back(polygon[i] + move);
    }
    return inset;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    auto side = [](Vector2 p, Vector2 q, Vector2 r) { return Vector2::Cross(q - p, r - p); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

bool IsSimple(std::span<const Vector2> polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j)
            if ((i != 0 || j != n - 1) &&
                SegmentsCross(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n]))
                return false;
    return true;
}

bool Contains(std::span<const Vector2> polygon, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vector2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// The inside of a fin's outline: inset by `distance`, or by less where a thin point would fold the inset
// over itself (no outline at all in the worst case).
std::vector<Vector2> Inside(std::span<const Vector2> polygon, float distance) {
    for (float d = distance; d > distance / 8; d /= 2) {
        std::vector<Vector2> inset = Inset(polygon, [d](std::size_t) { return d; });
        bool contained =
            std::all_of(inset.begin(), inset.end(), [&](Vector2 q) { return Contains(polygon, q); });
        if (contained && IsSimple(inset)) return inset;
    }
    return {polygon.begin(), polygon.end()};
}

// The part of a convex polygon at x >= cut.
std::vector<Vector2> ClipFrom(std::span<const Vector2> polygon, float cut) {
    std::vector<Vector2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        if (p.x >= cut) kept.push_back(p);
        if ((p.x >= cut) != (q.x >= cut)) kept.push_back(Vector2::Lerp(p, q, (cut - p.x) / (q.x - p.x)));
    }
    return kept;
}

// ---------------------------------------------------------------------------------------------------------
// Painting helpers.

// A convex shape shaded by `stops` from `bottom` (0) to `top` (1).
void FillVertical(Painter& p, std::span<const Vector2> convex, float bottom, float top,
                  std::span<const Tone::Stop> stops) {
    if (convex.size() < 3) return;
    Rect box = ArtShapes::Bounds(convex);
    p.SetConvexClip(convex);
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        float y0 = Mathf::LerpUnclamped(bottom, top, stops[i].at),
              y1 = Mathf::LerpUnclamped(bottom, top, stops[i + 1].at);
        if (i == 0) y0 = std::min(y0, box.y);
        if (i + 2 == stops.size()) y1 = std::max(y1, box.y + box.height);
        Color c0 = stops[i].color, c1 = stops[i + 1].color;
        p.FillGradientRect({box.x, y0, box.width, y1 - y0}, c0, c0, c1, c1);
    }
    p.ClearConvexClip();
}

// A dark silhouette with its inside (LINE units in) shaded by `colorAt`: an outline that never leaves the
// silhouette.
void FillOutlined(Painter& p, std::span<const Vector2> polygon, Color outline,
                  const std::function<Color(Vector2)>& colorAt) {
    p.FillPolygon(polygon, outline);
    ArtShapes::ShadedPolygon(p, Inside(polygon, LINE), colorAt);
}

// A strip between two curves y = lower(x) and y = upper(x) from x `from` to `to`: `middle` along its centre
// line and `edge` along its two sides (the same colour gives a solid stripe, a transparent edge a soft one).
void FillStrip(Painter& p, float from, float to, int steps, const std::function<Vector2(float)>& lowerUpper,
               Color middle, Color edge) {
    std::vector<Vector2> points;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= steps; ++i) {
        float x = Mathf::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps));
        Vector2 span = lowerUpper(x);
        points.insert(points.end(), {{x, span.x}, {x, (span.x + span.y) / 2}, {x, span.y}});
        colors.insert(colors.end(), {edge, middle, edge});
        if (i == 0) continue;
        auto base = static_cast<std::uint32_t>(3 * i);
        for (std::uint32_t row = 0; row < 2; ++row) {
            std::uint32_t a = base - 3 + row, b = base + row;
            indices.insert(indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    p.FillMesh(points, colors, indices);
}

// ---------------------------------------------------------------------------------------------------------
// One species, measured for its drawings.

struct FishLook {
    const FishSpecies& species;
    Layout layout;
    Palette color;
    std::vector<Vector2> inner;  // the body inside its outline (open where the tail joins)
    float nose;
    float back;  // the tail joint
    float a;     // half the body's length
    float bottom;
    float top;

    // The body's lower and upper edge at x, and a height share of it (0 the belly, 1 the back).
    Vector2 Span(float x) const { return layout.SpanAt(x); }
    float HeightAt(float x, float share) const {
        Vector2 s = Span(x);
        return Mathf::LerpUnclamped(s.x, s.y, share);
    }
    // x at a share of the body's length behind the snout (0 the snout, 1 the tail joint).
    float Along(float share) const { return nose - 2 * a * share; }
    Color BodyColor(float y) const { return Tone::Ramp(BodyStops(color), (y - bottom) / (top - bottom)); }
};

FishLook FishLookOf(const FishSpecies& species) {
    Layout layout = FishSkeletonBuilder::LayoutOf(species);
    Rect box = layout.bodyBox;
    float back = layout.tail.front().x;
    FishLook fish{species,
                  layout,
                  PaletteOf(species),
                  {},
                  box.x + box.width,
                  back,
                  (box.x + box.width - back) / 2,
                  box.y,
                  box.y + box.height};
    // The edge where the tail joins gets no outline: the tail's own outline carries on there.
    const std::vector<Vector2>& body = fish.layout.body;
    fish.inner = Inset(body, [&](std::size_t edge) {
        auto atJoint = [&](Vector2 q) { return std::fabs(q.x - back) < 1e-3f; };
        bool joint = atJoint(body[edge]) && atJoint(body[(edge + 1) % body.size()]);
        return joint ? 0.0f : LINE;
    });
    return fish;
}

// ---------------------------------------------------------------------------------------------------------
// Body and markings.

void PaintBody(Painter& p, const FishLook& f, std::span<const Vector2> silhouette,
               std::span<const Vector2> inner) {
    p.FillConvex(silhouette, f.color.outline);
    std::array<Tone::Stop, 5> stops = BodyStops(f.color);
    FillVertical(p, inner, f.bottom, f.top, stops);
}

// A soft sheen of the pattern colour along the flank and a fine lateral line.
void PaintGradient(Painter& p, const FishLook& f) {
    Color mark = f.color.mark;
    FillStrip(
        p, f.Along(0.05f), f.back, 8,
        [&](float x) {
            return Vector2{f.HeightAt(x, 0.3f), f.HeightAt(x, 0.62f)};
        },
        Tone::Alpha(mark, 0.85f), Tone::Alpha(mark, 0));
    std::array<Vector2, 6> line;
    for (std::size_t i = 0; i < line.size(); ++i) {
        float x = Mathf::LerpUnclamped(f.Along(0.42f), f.back,
                                       static_cast<float>(i) / static_cast<float>(line.size() - 1));
        line[i] = {x, f.HeightAt(x, 0.5f)};
    }
    p.StrokePolyline(line, 0.14f, Tone::Alpha(Tone::Lighten(mark, 0.3f), 0.7f));
}

// Two bold stripes from behind the snout to the tail, following the body's taper.
void PaintStripes(Painter& p, const FishLook& f) {
    for (float at : {0.68f, 0.38f})
        FillStrip(
            p, f.Along(0.12f), f.back, 7,
            [&](float x) {
                return Vector2{f.HeightAt(x, at - 0.075f), f.HeightAt(x, at + 0.075f)};
            },
            f.color.mark, f.color.mark);
}

// Three upright bars, curved towards the snout, edged with a fine dark line.
void PaintBands(Painter& p, const FishLook& f) {
    float width = 0.2f * f.a, bulge = 0.08f * f.a;
    float low = f.bottom - 1, high = f.top + 1, mid = (f.bottom + f.top) / 2;
    for (float at : {0.28f, 0.53f, 0.78f}) {
        float x = f.Along(at);
        const std::array<Vector2, 6> bar{{{x - width / 2, low},
                                          {x + width / 2, low},
                                          {x + width / 2 + bulge, mid},
                                          {x + width / 2, high},
                                          {x - width / 2, high},
                                          {x - width / 2 + bulge, mid}}};
        p.FillPolygon(bar, f.color.mark);
        for (float side : {-1.0f, 1.0f}) {
            const std::array<Vector2, 3> edge{{{x + side * width / 2, low},
                                               {x + side * width / 2 + bulge, mid},
                                               {x + side * width / 2, high}}};
            p.StrokePolyline(edge, 0.16f, Tone::Alpha(f.color.outline, 0.45f));
        }
    }
}

float Fraction(float v) { return v - std::floor(v); }

// A number in [0, 1) that differs from species to species, so two spotted fish are spotted differently.
float Seed(const FishSpecies& s) {
    return Fraction(s.length * 12.9898f + s.height * 78.233f + s.colorTop.r * 37.719f +
                    s.patternColor.g * 11.31f);
}

// Large irregular blotches, mostly over the back.
void PaintSpots(Painter& p, const FishLook& f) {
    float seed = Seed(f.species);
    for (int i = 0; i < 7; ++i) {
        float u = 0.1f + 0.85f * Fraction(seed + 0.618f * static_cast<float>(i));
        float v = 0.3f + 0.6f * Fraction(seed * 1.7f + 0.382f * static_cast<float>(i) + 0.2f);
        float x = f.Along(u);
        Vector2 span = f.Span(x);
        float r = (0.09f + 0.05f * Fraction(seed * 3.1f + 0.7f * static_cast<float>(i))) * (f.top - f.bottom);
        p.FillEllipse({x, Mathf::LerpUnclamped(span.x, span.y, v)}, {r * 1.2f, r}, f.color.mark, 9);
    }
}

// Small even dots in staggered rows.
void PaintDots(Painter& p, const FishLook& f) {
    float r = 0.045f * (f.top - f.bottom);
    const std::array<float, 3> rows{0.8f, 0.6f, 0.4f};
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (int column = 0; column < 4; ++column) {
            float u = 0.2f + 0.19f * static_cast<float>(column) + (row % 2 ? 0.095f : 0);
            float x = f.Along(u);
            p.FillCircle({x, f.HeightAt(x, rows[row])}, r, f.color.mark, 6);
        }
}

// Bold arrowheads pointing at the snout.
void PaintChevrons(Painter& p, const FishLook& f) {
    for (float at : {0.3f, 0.48f, 0.66f, 0.84f}) {
        float x = f.Along(at);
        Vector2 span = f.Span(x);
        float h = span.y - span.x, depth = 0.16f * f.a;
        const std::array<Vector2, 3> mark{
            {{x - depth, span.x + 0.12f * h}, {x, span.x + 0.5f * h}, {x - depth, span.x + 0.88f * h}}};
        p.StrokePolyline(mark, 0.11f * h, f.color.mark);
    }
}

// Rows of overlapping scale edges, each bulging towards the tail.
void PaintScales(Painter& p, const FishLook& f) {
    const std::array<float, 3> rows{0.74f, 0.5f, 0.26f};
    float r = 0.13f * (f.top - f.bottom);
    Color edge = Tone::Alpha(f.color.mark, 0.8f);
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (int column = 0; column < 4; ++column) {
            float u = 0.3f + 0.16f * static_cast<float>(column) + (row % 2 ? 0.08f : 0);
            float x = f.Along(u);
            p.StrokePolyline(ArtShapes::Arc({x, f.HeightAt(x, rows[row])}, {r * 0.8f, r}, 110, 250, 3), 0.14f,
                             edge);
        }
}

void PaintPattern(Painter& p, const FishLook& f) {
    switch (f.species.pattern) {
        case FishSpecies::Pattern::Stripes:
            return PaintStripes(p, f);
        case FishSpecies::Pattern::Bands:
            return PaintBands(p, f);
        case FishSpecies::Pattern::Spots:
            return PaintSpots(p, f);
        case FishSpecies::Pattern::Dots:
            return PaintDots(p, f);
        case FishSpecies::Pattern::Chevrons:
            return PaintChevrons(p, f);
        case FishSpecies::Pattern::Scales:
            return PaintScales(p, f);
        case FishSpecies::Pattern::Gradient:
            break;
    }
    PaintGradient(p, f);
}

// The gill cover's edge behind the eye.
void PaintGill(Painter& p, const FishLook& f) {
    float x = f.Along(0.3f);
    const std::array<Vector2, 3> gill{{{x + 0.04f * f.a, f.HeightAt(x, 0.8f)},
                                       {x - 0.05f * f.a, f.HeightAt(x, 0.48f)},
                                       {x + 0.04f * f.a, f.HeightAt(x, 0.2f)}}};
    p.StrokePolyline(gill, 0.18f, Tone::Alpha(f.color.outline, 0.5f));
}

// The mouth's line under the snout, with fangs hanging from it for species that bare their teeth.
void PaintMouth(Painter& p, const FishLook& f) {
    float from = f.Along(0.015f), to = f.Along(0.16f);
    Vector2 start{from, f.HeightAt(from, 0.42f)}, end{to, f.HeightAt(to, 0.36f)};
    if (f.species.teeth) {
        for (float at : {0.2f, 0.45f, 0.7f}) {
            Vector2 root = Vector2::Lerp(start, end, at);
            float size = 0.09f * f.a;
            p.FillTriangle(root + Vector2{-size * 0.45f, 0.05f}, root + Vector2{size * 0.45f, 0.05f},
                           root + Vector2{size * 0.1f, -size}, TOOTH);
        }
    }
    p.StrokeLine(start, end, 0.16f, Tone::Alpha(f.color.outline, 0.75f));
}

// A pale, stitched scar slashed across the head.
void PaintScar(Painter& p, const FishLook& f) {
    const std::array<float, 4> along{0.52f, 0.4f, 0.3f, 0.18f};
    const std::array<float, 4> height{0.95f, 0.7f, 0.62f, 0.32f};
    std::array<Vector2, 4> scar;
    for (std::size_t i = 0; i < scar.size(); ++i)
        scar[i] = {f.Along(along[i]), f.HeightAt(f.Along(along[i]), height[i])};
    p.StrokePolyline(scar, 0.34f, SCAR);
    for (std::size_t i = 0; i + 1 < scar.size(); ++i) {
        Vector2 mid = Vector2::Lerp(scar[i], scar[i + 1], 0.5f);
        Vector2 d = (scar[i + 1] - scar[i]).normalized() * 0.45f;
        p.StrokeLine(mid + Vector2{-d.y, d.x}, mid - Vector2{-d.y, d.x}, 0.14f,
                     Tone::Alpha(f.color.outline, 0.8f));
    }
}

// A soft light spot along the upper flank: the body's gloss.
void PaintSheen(Painter& p, const FishLook& f) {
    float x = f.Along(0.35f);
    p.FillEllipse({x, f.HeightAt(x, 0.8f)}, {0.55f * f.a, 0.09f * (f.top - f.bottom)},
                  Tone::Alpha(Color::white(), 0.4f), Tone::Alpha(Color::white(), 0), 14);
}

// Everything drawn over the body's colours, kept inside `clip` (a convex part of the body's inside).
void PaintMarkings(Painter& p, const FishLook& f, std::span<const Vector2> clip) {
    p.SetConvexClip(clip);
    PaintPattern(p, f);
    PaintGill(p, f);
    PaintMouth(p, f);
    if (f.species.scar) PaintScar(p, f);
    PaintSheen(p, f);
    p.ClearConvexClip();
}

// ---------------------------------------------------------------------------------------------------------
// Fins and tail.

// Thin darker lines from `from` towards each of `tips`, stopping short of the edge; a ray that would cross
// out of `fin` (past a notch between spines) is left out.
void PaintRays(Painter& p, const FishLook& f, std::span<const Vector2> fin, Vector2 from,
               std::span<const Vector2> tips) {
    const int samples = 6;
    Color ray = Tone::Alpha(Tone::Shade(f.color.fin, 0.55f), 0.7f);
    for (Vector2 tip : tips) {
        Vector2 start = Vector2::Lerp(from, tip, 0.12f), end = Vector2::Lerp(from, tip, 0.86f);
        bool inside = true;
        for (int i = 0; i <= samples && inside; ++i)
            inside = Contains(fin, Vector2::Lerp(start, end, static_cast<float>(i) / samples));
        if (inside) p.StrokeLine(start, end, 0.15f, ray);
    }
}

// The tail fin grows out of the body's colours at the joint into the fin colour, lighter at the tips.
void PaintTail(Painter& p, const FishLook& f) {
    const std::vector<Vector2>& tail = f.layout.tail;
    float reach = f.back - f.layout.tailBox.x;
    FillOutlined(p, tail, f.color.outline, [&](Vector2 q) {
        float t = Mathf::Clamp01((f.back - q.x) / reach * 1.6f);
        return Color::Lerp(f.BodyColor(q.y), Tone::Lighten(f.color.fin, 0.15f * t), t);
    });
    // Rays fan from the tail's narrowest part out to every lobe point behind it.
    float from = tail[1].x;  // the first lobe point, where the tail is narrowest
    std::vector<Vector2> tips;
    for (Vector2 q : tail)
        if (q.x < from - 0.15f * reach) tips.push_back(q);
    PaintRays(p, f, Inside(tail, LINE), {from, 0}, tips);
}

// The dorsal fin, darker at its base, with a ray to every point of its edge.
void PaintDorsal(Painter& p, const FishLook& f) {
    const std::vector<Vector2>& fin = f.layout.finTop;
    float height = f.layout.finTopBox.y + f.layout.finTopBox.height - f.Span(fin.front().x).y;
    FillOutlined(p, fin, f.color.outline, [&](Vector2 q) {
        float t = Mathf::Clamp01((q.y - f.Span(q.x).y) / std::max(height, 1e-3f));
        return Color::Lerp(Color::Lerp(f.color.fin, f.color.top, 0.35f), Tone::Lighten(f.color.fin, 0.2f), t);
    });
    std::vector<Vector2> inside = Inside(fin, LINE);
    for (Vector2 q : fin) {
        float above = q.y - f.Span(q.x).y;
        if (above < 0.3f * height) continue;
        float footX = q.x + 0.3f * above;
        const Vector2 tip[] = {q};
        PaintRays(p, f, inside, {footX, f.Span(footX).y - 0.2f}, tip);
    }
}

// The side fin over the flank: shaded from its hinge out to a lighter edge, rays fanning from the hinge.
void PaintSideFin(Painter& p, const FishLook& f) {
    const std::vector<Vector2>& fin = f.layout.fin;
    Vector2 hinge = (fin.front() + fin.back()) * 0.5f;
    float reach = 0;
    for (Vector2 q : fin) reach = std::max(reach, Vector2::Distance(q, hinge));
    FillOutlined(p, fin, f.color.outline, [&](Vector2 q) {
        float t = Vector2::Distance(q, hinge) / reach;
        return Color::Lerp(Tone::Lighten(f.color.fin, 0.12f), Tone::Lighten(f.color.fin, 0.5f), t);
    });
    std::vector<Vector2> tips(fin.begin() + 1, fin.end() - 1);
    PaintRays(p, f, Inside(fin, LINE), hinge, tips);
}

// ---------------------------------------------------------------------------------------------------------
// Eye.

// A ring of light fading from `inner` (full `color`) out to `outer` (transparent).
void PaintHalo(Painter& p, Vector2 centre, float inner, float outer, Color color) {
    constexpr std::uint32_t segments = 12;
    const std::vector<Vector2> in = ArtShapes::Ellipse(centre, {inner, inner}, segments);
    const std::vector<Vector2> out = ArtShapes::Ellipse(centre, {outer, outer}, segments);
    std::array<Vector2, 2 * segments> points;
    std::array<Color, 2 * segments> colors;
    std::array<std::uint32_t, 6 * segments> indices;
    for (std::uint32_t i = 0; i < segments; ++i) {
        points[2 * i] = in[i];
        points[2 * i + 1] = out[i];
        colors[2 * i] = Tone::Alpha(Tone::Lighten(color, 0.2f), 0.95f);
        colors[2 * i + 1] = Tone::Alpha(color, 0);
        std::uint32_t a = 2 * i, b = 2 * ((i + 1) % segments);
        std::array<std::uint32_t, 6> quad{a, b, b + 1, a, b + 1, a + 1};
        std::copy(quad.begin(), quad.end(), indices.begin() + 6 * i);
    }
    p.FillMesh(points, colors, indices);
}

// The eye of radius `r` at `centre`: a dark rim, white, a shaded iris looking ahead, pupil and glints; a
// glowing species gets a halo, a glaring one a heavy brow. A dead eye (on a stacked head) is a cross.
void PaintEye(Painter& p, const FishLook& f, Vector2 centre, float r, bool dead) {
    const Palette& c = f.color;
    if (c.glow.a > 0 && !dead)
        PaintHalo(p, centre, r * 0.9f, r * FishSkeletonBuilder::EYE_GLOW_REACH, c.glow);
    p.FillCircle(centre, r, c.outline, 12);
    p.FillCircle(centre, r * 0.8f, SCLERA, 12);
    if (dead) {
        float s = r * 0.45f;
        p.StrokeLine(centre + Vector2{-s, -s}, centre + Vector2{s, s}, r * 0.26f, c.outline);
        p.StrokeLine(centre + Vector2{-s, s}, centre + Vector2{s, -s}, r * 0.26f, c.outline);
        return;
    }
    Vector2 look = centre + Vector2{r * 0.14f, 0};
    bool glowing = c.glow.a > 0;
    p.FillEllipse(look, {r * 0.6f, r * 0.6f}, Tone::Lighten(c.iris, glowing ? 0.75f : 0.35f),
                  Tone::Shade(c.iris, glowing ? 0.95f : 0.7f), 10);
    // A glowing eye has a slit for a pupil.
    Vector2 pupil = glowing ? Vector2{0.13f, 0.46f} * r : Vector2{0.36f, 0.36f} * r;
    p.FillEllipse(look + Vector2{r * 0.06f, 0}, pupil, PUPIL, 8);
    p.FillCircle(look + Vector2{-r * 0.14f, r * 0.22f}, r * 0.17f, Color::white(), 6);
    p.FillCircle(look + Vector2{r * 0.24f, -r * 0.2f}, r * 0.08f, Tone::Alpha(Color::white(), 0.8f), 4);
    if (f.species.brow) {
        // A lid slanting down towards the snout, cut to the eye.
        p.SetConvexClip(ArtShapes::Ellipse(centre, {r, r}, 12));
        const std::array<Vector2, 4> lid{{{centre.x - r, centre.y + 0.45f * r},
                                          {centre.x + r, centre.y - 0.1f * r},
                                          {centre.x + r, centre.y + r},
                                          {centre.x - r, centre.y + r}}};
        p.FillConvex(lid, c.outline);
        p.ClearConvexClip();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Stacked head: the front of the body, a dead eye and a cut edge at the back.

void PaintCut(Painter& p, const FishLook& f, float cut, std::span<const Vector2> clip) {
    p.SetConvexClip(clip);
    const int teeth = 5;
    float depth = 0.09f * f.a;
    std::vector<Vector2> edge{{cut - 1, f.bottom - 1}};
    for (int i = 0; i <= teeth; ++i) {
        float y = Mathf::LerpUnclamped(f.bottom, f.top, static_cast<float>(i) / teeth);
        edge.push_back({cut + depth * (i % 2 ? 1.6f : 0.8f), y});
    }
    edge.push_back({cut - 1, f.top + 1});
    p.FillPolygon(edge, FLESH);
    p.StrokePolyline(std::span<const Vector2>(edge).subspan(1, edge.size() - 2), 0.22f,
                     Tone::Shade(FLESH, 0.65f));
    p.FillEllipse({cut + 0.25f * depth, (f.bottom + f.top) / 2}, {0.6f * depth, 0.12f * (f.top - f.bottom)},
                  BONE, 10);
    p.ClearConvexClip();
}

PictureMesh BakeHead(const FishLook& f) {
    float cut = std::max(f.back, f.nose - std::max(HEAD_CUT * f.a, HEAD_CUT_HEIGHTS * (f.top - f.bottom)));
    std::vector<Vector2> silhouette = ClipFrom(f.layout.body, cut);
    std::vector<Vector2> inner = ClipFrom(f.inner, cut);
    Rect box = ArtShapes::Bounds(silhouette);
    float scale = std::min(HEAD_WIDTH / box.width, HEAD_MAX_HEIGHT / box.height);
    Matrix2D toBox = Matrix2D::TRS({}, 0, {scale, scale}) * Matrix2D::TRS(-box.min(), 0, Vector2::one());
    return Bake(box.size() * scale, toBox, [&](Painter& p) {
        PaintBody(p, f, silhouette, inner);
        PaintMarkings(p, f, inner);
        PaintEye(p, f, f.layout.eye, f.layout.eyeSize / 2, true);
        PaintCut(p, f, cut, inner);
    });
}

// ---------------------------------------------------------------------------------------------------------
// Crowns.

struct CrownLook {
    int points;
    Color light;
    Color metal;
    Color dark;
    Color gem;
};

CrownLook CrownLookOf(int crown) {
    switch (crown) {
        case 3:
            return {5,
                    {1.0f, 0.96f, 0.62f, 1},
                    {0.98f, 0.76f, 0.16f, 1},
                    {0.62f, 0.38f, 0.03f, 1},
                    {0.95f, 0.12f, 0.25f, 1}};
        case 2:
            return {
                4, {1, 1, 1, 1}, {0.78f, 0.82f, 0.88f, 1}, {0.4f, 0.45f, 0.56f, 1}, {0.2f, 0.5f, 1.0f, 1}};
        default:
            return {3,
                    {0.98f, 0.78f, 0.55f, 1},
                    {0.78f, 0.47f, 0.22f, 1},
                    {0.45f, 0.23f, 0.08f, 1},
                    {0.15f, 0.8f, 0.45f, 1}};
    }
}

// Where a crown's parts sit in its box `w` x `h`.
struct CrownFrame {
    float w;
    float h;
    int points;
    float pearl;  // radius of the pearls on the tips
    float line;   // outline width
    float band;   // top of the band
    float tipY;
    Color outline;

    float TipX(int i) const {
        return Mathf::LerpUnclamped(1.05f * pearl, w - 1.05f * pearl,
                                    static_cast<float>(i) / static_cast<float>(points - 1));
    }
};

// The metal: the outline over the spikes, then the band across the bottom with a dark seam along its top.
void PaintCrownMetal(Painter& p, const CrownFrame& c, const CrownLook& look) {
    const float valley = 0.5f * c.h;
    std::vector<Vector2> crown{{0.12f * c.w, 0}, {0.88f * c.w, 0}};
    for (int i = c.points - 1; i >= 0; --i) {
        crown.push_back({c.TipX(i), c.tipY});
        if (i > 0) crown.push_back({(c.TipX(i) + c.TipX(i - 1)) / 2, valley});
    }
    const std::array<Tone::Stop, 4> metal{
        {{0, look.dark}, {0.4f, look.metal}, {0.75f, look.light}, {1, look.metal}}};
    p.FillPolygon(crown, c.outline);
    ArtShapes::ShadedPolygon(p, Inside(crown, c.line),
                             [&](Vector2 q) { return Tone::Ramp(metal, q.y / c.h); });
    const std::array<Vector2, 4> strip{{{0.12f * c.w + c.line, c.line},
                                        {0.88f * c.w - c.line, c.line},
                                        {0.9f * c.w - c.line, c.band},
                                        {0.1f * c.w + c.line, c.band}}};
    const std::array<Tone::Stop, 3> bandShade{{{0, look.dark}, {0.55f, look.metal}, {1, look.light}}};
    FillVertical(p, strip, c.line, c.band, bandShade);
    p.StrokeLine({0.1f * c.w, c.band}, {0.9f * c.w, c.band}, c.line * 0.8f, c.outline);
}

// A cut stone in the middle of the band, round ones either side, pearls on the tips.
void PaintCrownJewels(Painter& p, const CrownFrame& c, const CrownLook& look) {
    Vector2 mid{c.w / 2, (c.line + c.band) / 2};
    float gem = 0.12f * c.h;
    const std::array<Vector2, 4> stone{{{mid.x, mid.y - gem},
                                        {mid.x + gem * 0.8f, mid.y},
                                        {mid.x, mid.y + gem},
                                        {mid.x - gem * 0.8f, mid.y}}};
    p.FillConvex(stone, c.outline);
    const std::array<Color, 4> facets{Tone::Shade(look.gem, 0.6f), look.gem, Tone::Lighten(look.gem, 0.6f),
                                      look.gem};
    p.FillConvex(Inside(stone, c.line * 0.5f), facets);
    for (float side : {-1.0f, 1.0f}) {
        Vector2 at{mid.x + side * 0.25f * c.w, mid.y};
        p.FillCircle(at, gem * 0.62f, c.outline, 10);
        p.FillEllipse(at, Vector2{gem, gem} * 0.45f, Tone::Lighten(look.gem, 0.5f), look.gem, 10);
    }
    for (int i = 0; i < c.points; ++i) {
        Vector2 at{c.TipX(i), c.tipY + 0.4f * c.pearl};
        p.FillCircle(at, c.pearl, c.outline, 10);
        p.FillEllipse(at + Vector2{-0.2f * c.pearl, 0.2f * c.pearl}, Vector2{c.pearl, c.pearl} * 0.62f,
                      Color::white(), Tone::Lighten(look.metal, 0.4f), 10);
    }
}

// Shine: a slanted streak over the band and a four-pointed star on the right spike.
void PaintCrownShine(Painter& p, const CrownFrame& c) {
    const std::array<Vector2, 4> streak{{{0.17f * c.w, 1.5f * c.line},
                                         {0.23f * c.w, 1.5f * c.line},
                                         {0.29f * c.w, c.band - c.line},
                                         {0.23f * c.w, c.band - c.line}}};
    p.FillConvex(streak, Tone::Alpha(Color::white(), 0.6f));
    Vector2 star{c.TipX(c.points - 1) - 0.1f * c.w, 0.6f * c.h};
    float s = 0.1f * c.h, thin = 0.25f * s;
    for (Vector2 arm : {Vector2{0, s}, Vector2{s, 0}}) {
        Vector2 across = Vector2{arm.y, arm.x}.normalized() * thin;
        const std::array<Vector2, 4> ray{{star - arm, star + across, star + arm, star - across}};
        p.FillConvex(ray, Color::white());
    }
}

// A crown filling a box `size`: a band, spikes tipped with pearls, gems on the band and a shine.
void PaintCrown(Painter& p, Vector2 size, const CrownLook& look) {
    float pearl = 0.085f * size.x;
    CrownFrame frame{size.x,         size.y,         look.points,           pearl,
                     0.06f * size.y, 0.36f * size.y, size.y - 1.5f * pearl, Tone::Shade(look.dark, 0.55f)};
    PaintCrownMetal(p, frame, look);
    PaintCrownJewels(p, frame, look);
    PaintCrownShine(p, frame);
}

// ---------------------------------------------------------------------------------------------------------
// Registration.

void RegisterSkin(const std::string& skin, const FishSpecies& species) {
    FishLook f = FishLookOf(species);
    const Layout& l = f.layout;
    auto add = [&](const std::string& slot, const Rect& box, const std::function<void(Painter&)>& paint) {
        SpriteArt::Register(FishSkeletonBuilder::PartPath(skin, slot), BakePart(box, paint).Drawing());
    };
    add(FishSkeletonBuilder::SLOT_TAIL, l.tailBox, [&](Painter& p) { PaintTail(p, f); });
    add(FishSkeletonBuilder::SLOT_FIN_TOP, l.finTopBox, [&](Painter& p) { PaintDorsal(p, f); });
    add(FishSkeletonBuilder::SLOT_BODY, l.bodyBox, [&](Painter& p) { PaintBody(p, f, l.body, f.inner); });
    add(FishSkeletonBuilder::SLOT_PATTERN, l.bodyBox, [&](Painter& p) { PaintMarkings(p, f, f.inner); });
    add(FishSkeletonBuilder::SLOT_FIN, l.finBox, [&](Painter& p) { PaintSideFin(p, f); });
    add(FishSkeletonBuilder::SLOT_EYE, l.eyeBox,
        [&](Painter& p) { PaintEye(p, f, l.eye, l.eyeSize / 2, false); });
}

void RegisterHead(int type, const FishSpecies& species) {
    PictureMesh head = BakeHead(FishLookOf(species));
    ArtSprite::Add("head_" + std::to_string(type), head.size(), head.Drawing());
}

void RegisterCrown(int crown) {
    Vector2 size = FishSkeletonBuilder::CrownSize(crown);
    CrownLook look = CrownLookOf(crown);
    PictureMesh baked = Bake(size, {}, [&](Painter& p) { PaintCrown(p, size, look); });
    ArtSprite::Add(FishSkeletonBuilder::CrownPath(crown), size, baked.Drawing());
}

}  // namespace

void FishArt::Register(const std::map<int, FishSpecies>& species, const FishSpecies& boss) {
    RegisterSkin(SkeletonData::DEFAULT_SKIN, boss);
    for (int type = 1; type <= FishSkeletonBuilder::FISH_SKIN_COUNT; ++type) {
        const FishSpecies look = FishSkeletonBuilder::SpeciesOf(species, type);
        RegisterSkin(std::to_string(type), look);
        RegisterHead(type, look);
    }
    for (int crown = 1; crown <= FishSkeletonBuilder::CROWN_COUNT; ++crown) RegisterCrown(crown);
}

}  // namespace game
