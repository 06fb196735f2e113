#include "art/merfolk_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/art_shapes.h"
#include "art/tone.h"

namespace game {

using namespace engine;
using Hair = MerfolkLook::Hair;

namespace {

constexpr float LINE = 0.13f;  // outline width, skeleton units

Color Edge(Color c) { return Tone::Alpha(Tone::Shade(c, 0.42f), 1); }

// An outline symmetric about x = `centre`: `halfWidths[i]` either side at height `heights[i]`, the left side
// in the given order, the right side back.
std::vector<Vector2> Symmetric(float centre, std::span<const float> heights,
                               std::span<const float> halfWidths) {
    std::vector<Vector2> outline;
    for (std::size_t i = 0; i < heights.size(); ++i) outline.push_back({centre - halfWidths[i], heights[i]});
    for (std::size_t i = heights.size(); i-- > 0;) outline.push_back({centre + halfWidths[i], heights[i]});
    return outline;
}

// A scallop: the downward arc a scale or a waistline draws between two points.
void Scallop(Painter& painter, Vector2 from, Vector2 to, float depth, float width, Color color) {
    const Vector2 arc[] = {from, Vector2::Lerp(from, to, 0.3f) - Vector2{0, depth},
                           Vector2::Lerp(from, to, 0.7f) - Vector2{0, depth}, to};
    painter.StrokePolyline(arc, width, color);
}

// Where the face sits inside a box: the head's ellipse, from the head's box.
struct Face {
    Vector2 centre;
    float rx, ry;

    explicit Face(const Rect& box)
        : centre{box.x + box.width / 2, box.y + box.height * 0.47f},
          rx(box.width * 0.4f),
          ry(box.height * 0.44f) {}
    Vector2 At(float x, float y) const { return {centre.x + x * rx, centre.y + y * ry}; }
};

// --- Tail.

void Fluke(Painter& painter, float w, float h, float root, const MerfolkLook& look) {
    const float cx = w / 2;
    const std::vector<Vector2> fin{{cx - 0.14f * w, root + 0.04f * h},
                                   {0.24f * w, 0.17f * h},
                                   {0.03f * w, 0.06f * h},
                                   {0.04f * w, 0.02f * h},
                                   {0.22f * w, 0.035f * h},
                                   {0.4f * w, 0.085f * h},
                                   {cx, 0.13f * h},
                                   {0.6f * w, 0.085f * h},
                                   {0.78f * w, 0.035f * h},
                                   {0.96f * w, 0.02f * h},
                                   {0.97f * w, 0.06f * h},
                                   {0.76f * w, 0.17f * h},
                                   {cx + 0.14f * w, root + 0.04f * h}};
    ArtShapes::GradientPolygon(painter, fin, Tone::Lighten(look.tail, 0.5f), Tone::Lighten(look.tail, 0.15f));
    const Color ray = Tone::Alpha(Tone::Shade(look.tail, 0.75f), 0.6f);
    for (float x : {0.12f, 0.28f, 0.72f, 0.88f})
        painter.StrokeLine({cx + (x - 0.5f) * 0.2f * w, root},
                           {x * w, (x < 0.2f || x > 0.8f ? 0.05f : 0.07f) * h}, LINE * 0.6f, ray);
    painter.StrokePolyline(fin, LINE, Edge(look.tail), true);
}

}  // namespace

void MerfolkArt::Tail(Painter& painter, Vector2 box, const MerfolkLook& look) {
    const float w = box.x, h = box.y, cx = w / 2;
    const float root = 0.24f * h;  // where the fluke spreads
    // The tail's half width at `t` of the way from its top (0) to the fluke (1).
    auto halfAt = [w](float t) { return 0.43f * w * (1 - 0.72f * std::pow(t, 1.3f)); };
    std::array<float, 9> heights{}, halves{};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        float t = static_cast<float>(i) / (heights.size() - 1);
        heights[i] = h - LINE / 2 - t * (h - LINE / 2 - root);
        halves[i] = halfAt(t);
    }
    Fluke(painter, w, h, root, look);
    std::vector<Vector2> outline = Symmetric(cx, heights, halves);
    ArtShapes::GradientPolygon(painter, outline, Tone::Lighten(look.tail, 0.22f), look.tail);
    // Rows of scales, fewer as the tail narrows.
    const Color scale = Tone::Alpha(Tone::Lighten(look.tail, 0.45f), 0.7f);
    for (float t : {0.1f, 0.28f, 0.46f, 0.64f}) {
        float y = h - t * (h - root);
        float half = halfAt(t) * 0.86f;
        int count = t < 0.4f ? 3 : 2;
        float step = 2 * half / static_cast<float>(count);
        for (int k = 0; k < count; ++k) {
            float x =
                cx - half + step * static_cast<float>(k) + (static_cast<int>(t * 10) % 2 ? step * 0.25f : 0);
            Scallop(painter, {x, y}, {std::min(x + step, cx + half), y}, step * 0.32f, LINE * 0.7f, scale);
        }
    }
    // Shade down the right side, shine down the left.
    std::vector<Vector2> shade, shine;
    std::vector<float> shadeWidths, shineWidths;
    for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
        shade.push_back({cx + halves[i] * 0.72f, heights[i]});
        shadeWidths.push_back(halves[i] * 0.4f);
        shine.push_back({cx - halves[i] * 0.55f, heights[i]});
        shineWidths.push_back(halves[i] * 0.22f);
    }
    ArtShapes::Ribbon(painter, shade, shadeWidths, Tone::Alpha(Tone::Shade(look.tail, 0.6f), 0.45f),
                      Tone::Alpha(Tone::Shade(look.tail, 0.6f), 0.1f));
    ArtShapes::Ribbon(painter, shine, shineWidths, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0});
    painter.StrokePolyline(outline, LINE, Edge(look.tail), true);
}

void MerfolkArt::Torso(Painter& painter, Vector2 box, const MerfolkLook& look) {
    const float w = box.x, h = box.y, cx = w / 2;
    // The skin from just under the hip band up to the neck.
    const std::array<float, 9> heights{0.14f * h, 0.3f * h,   0.48f * h, 0.66f * h, 0.78f * h,
                                       0.84f * h, 0.875f * h, 0.9f * h,  h - LINE};
    const std::array<float, 9> halves{0.4f * w,  0.31f * w, 0.32f * w, 0.36f * w, 0.41f * w,
                                      0.36f * w, 0.22f * w, 0.13f * w, 0.13f * w};
    std::vector<Vector2> skin = Symmetric(cx, heights, halves);
    ArtShapes::GradientPolygon(painter, skin, Tone::Shade(look.skin, 0.86f), look.skin);
    // Outlined all round but across the neck's top, which the head covers.
    std::rotate(skin.begin(), skin.begin() + static_cast<std::ptrdiff_t>(heights.size()), skin.end());
    painter.StrokePolyline(skin, LINE, Edge(look.skin));
    painter.FillEllipse({cx, 0.95f * h}, {0.13f * w, 0.05f * h},
                        Tone::Alpha(Tone::Shade(look.skin, 0.6f), 0.5f),
                        Tone::Alpha(Tone::Shade(look.skin, 0.6f), 0), 8);
    // The top: a band across the chest with a pearl at its middle.
    const std::vector<Vector2> top{{cx - 0.34f * w, 0.57f * h},
                                   {cx + 0.34f * w, 0.57f * h},
                                   {cx + 0.37f * w, 0.69f * h},
                                   {cx + 0.18f * w, 0.73f * h},
                                   {cx, 0.69f * h},
                                   {cx - 0.18f * w, 0.73f * h},
                                   {cx - 0.37f * w, 0.69f * h}};
    ArtShapes::Outlined(painter, top, Tone::Shade(look.accent, 0.8f), Tone::Lighten(look.accent, 0.2f),
                        Edge(look.accent), LINE);
    painter.FillCircle({cx, 0.64f * h}, 0.07f * w, Color{1, 0.97f, 0.92f, 1}, 8);
    // Hips in the tail's colour, their top dipping to a point in front.
    const std::vector<Vector2> hips{
        {cx - 0.43f * w, 0},        {cx + 0.43f * w, 0}, {cx + 0.41f * w, 0.21f * h},
        {cx + 0.2f * w, 0.23f * h}, {cx, 0.15f * h},     {cx - 0.2f * w, 0.23f * h},
        {cx - 0.41f * w, 0.21f * h}};
    ArtShapes::GradientPolygon(painter, hips, Tone::Shade(look.tail, 0.95f), Tone::Lighten(look.tail, 0.1f));
    Scallop(painter, {cx - 0.3f * w, 0.1f * h}, {cx, 0.1f * h}, 0.05f * h, LINE * 0.7f,
            Tone::Alpha(Tone::Lighten(look.tail, 0.45f), 0.7f));
    Scallop(painter, {cx, 0.1f * h}, {cx + 0.3f * w, 0.1f * h}, 0.05f * h, LINE * 0.7f,
            Tone::Alpha(Tone::Lighten(look.tail, 0.45f), 0.7f));
    // The outline of the hips, open at the bottom where the tail carries on.
    std::vector<Vector2> edge(hips.begin() + 1, hips.end());
    edge.push_back(hips.front());
    painter.StrokePolyline(edge, LINE, Edge(look.tail));
}

void MerfolkArt::Head(Painter& painter, Vector2 box, const MerfolkLook& look) {
    const Face face(Rect{0, 0, box.x, box.y});
    // Fin ears behind the face.
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<Vector2> ear{face.At(side * 0.86f, 0.28f), face.At(side * 1.15f, 0.42f),
                                       face.At(side * 1.1f, 0.02f), face.At(side * 0.88f, -0.22f)};
        ArtShapes::Outlined(painter, ear, look.tail, Tone::Lighten(look.accent, 0.3f), Edge(look.tail),
                            LINE * 0.8f);
    }
    std::vector<Vector2> outline;
    for (int i = 0; i < 22; ++i) {
        float degrees = 360.0f * static_cast<float>(i) / 22;
        Vector2 d = ArtShapes::Direction(degrees);
        float chin = d.y < 0 ? 1 - 0.16f * std::pow(-d.y, 1.5f) : 1.0f;  // the jaw narrows to the chin
        outline.push_back(face.At(d.x * chin, d.y));
    }
    ArtShapes::Outlined(painter, outline, Tone::Shade(look.skin, 0.93f), Tone::Lighten(look.skin, 0.05f),
                        Edge(look.skin), LINE);
    const float u = face.rx;  // the face's own unit
    for (float side : {-1.0f, 1.0f}) {
        painter.FillEllipse(face.At(side * 0.62f, -0.32f), {0.2f * u, 0.11f * u}, Color{1, 0.45f, 0.5f, 0.5f},
                            Color{1, 0.45f, 0.5f, 0}, 10);
        Vector2 eye = face.At(side * 0.42f, -0.02f);
        painter.FillEllipse(eye, {0.21f * u, 0.27f * u}, Color::white(), 12);
        painter.FillEllipse(eye - Vector2{0, 0.03f * u}, {0.16f * u, 0.21f * u}, Tone::Shade(look.eyes, 0.7f),
                            Tone::Lighten(look.eyes, 0.25f), 12);
        painter.FillCircle(eye - Vector2{0, 0.04f * u}, 0.085f * u, Color{0.08f, 0.06f, 0.1f, 1}, 8);
        painter.FillCircle(eye + Vector2{0.06f * u, 0.08f * u}, 0.055f * u, Color::white(), 6);
        // Upper lid with a flick of lashes at the outer corner.
        std::vector<Vector2> lid = ArtShapes::Arc(eye, {0.23f * u, 0.28f * u}, side < 0 ? 170.0f : 10.0f,
                                                  side < 0 ? 45.0f : 135.0f, 5);
        lid.insert(lid.begin(), eye + Vector2{side * 0.3f * u, 0.14f * u});
        painter.StrokePolyline(lid, 0.075f * u, Color{0.12f, 0.08f, 0.1f, 1});
        // Brows lifted at the inner end: hopeful.
        painter.StrokeLine(face.At(side * 0.62f, 0.38f), face.At(side * 0.24f, 0.46f), 0.06f * u,
                           Tone::Shade(look.hair, 0.6f));
    }
    painter.StrokeLine(face.At(-0.03f, -0.2f), face.At(0.04f, -0.26f), 0.05f * u,
                       Tone::Shade(look.skin, 0.7f));
    // An open smile.
    std::vector<Vector2> smile = ArtShapes::Arc(face.At(0, -0.44f), {0.2f * u, 0.16f * u}, 180, 360, 8);
    painter.FillPolygon(smile, Color{0.62f, 0.2f, 0.26f, 1});
    painter.FillEllipse(face.At(0, -0.55f), {0.09f * u, 0.04f * u}, Color{1, 0.55f, 0.6f, 1}, 8);
    painter.StrokePolyline(smile, 0.05f * u, Color{0.35f, 0.1f, 0.14f, 1}, true);
}

namespace {

// The hair's fill: darker underneath, a touch of light on top.
void HairFill(Painter& painter, std::span<const Vector2> outline, const MerfolkLook& look, float dark) {
    ArtShapes::Outlined(painter, outline, Tone::Shade(look.hair, dark), Tone::Lighten(look.hair, 0.1f),
                        Edge(look.hair), LINE);
}

// Long hair falling behind the back: wavy or straight sides down to `bottom`.
std::vector<Vector2> LongHair(const Face& face, float bottom, bool wavy) {
    std::vector<Vector2> outline =
        ArtShapes::Arc(face.centre, {1.18f * face.rx, 1.14f * face.ry}, 0, 180, 10);
    const int steps = 6;
    auto sideAt = [&](float side, int k) {
        float t = static_cast<float>(k) / steps;
        float wave = wavy ? 0.14f * face.rx * std::sin(t * 9.0f) : 0.0f;
        return Vector2{face.centre.x + side * (1.18f + 0.22f * t) * face.rx + wave,
                       face.centre.y + (bottom - face.centre.y) * t};
    };
    for (int k = 1; k <= steps; ++k) outline.push_back(sideAt(-1, k));
    // The ends: a few soft points along the bottom.
    const int tips = 4;
    Vector2 left = sideAt(-1, steps), right = sideAt(1, steps);
    for (int k = 1; k < 2 * tips; ++k) {
        Vector2 p = Vector2::Lerp(left, right, static_cast<float>(k) / (2 * tips));
        outline.push_back(p + Vector2{0, k % 2 == 1 ? (wavy ? 0.35f : 0.15f) * face.ry : 0});
    }
    for (int k = steps; k >= 1; --k) outline.push_back(sideAt(1, k));
    return outline;
}

// Hair cut short around the head, down to `bottom` (in face heights below its centre).
std::vector<Vector2> ShortHair(const Face& face, float bottom) {
    std::vector<Vector2> outline =
        ArtShapes::Arc(face.centre, {1.2f * face.rx, 1.14f * face.ry}, -20, 200, 12);
    outline.push_back(face.At(-1.12f, -bottom));
    outline.push_back(face.At(-0.7f, -bottom - 0.1f));
    outline.push_back(face.At(0.7f, -bottom - 0.1f));
    outline.push_back(face.At(1.12f, -bottom));
    return outline;
}

// A pigtail hanging from the side of the head, tied in the accent colour.
void Pigtail(Painter& painter, const Face& face, float side, float bottom, const MerfolkLook& look) {
    std::vector<Vector2> spine;
    std::vector<float> widths;
    for (int k = 0; k <= 5; ++k) {
        float t = static_cast<float>(k) / 5;
        spine.push_back({face.centre.x + side * face.rx * (1.1f + 0.5f * std::sin(t * 2.2f)),
                         face.centre.y + 0.45f * face.ry + (bottom - face.centre.y - 0.45f * face.ry) * t});
        widths.push_back(face.rx * (0.62f - 0.45f * t));
    }
    std::vector<Vector2> outline = ArtShapes::RibbonOutline(spine, widths);
    HairFill(painter, outline, look, 0.75f);
    painter.FillCircle(spine[1], 0.2f * face.rx, look.accent, 8);
    painter.StrokeEllipse(spine[1], {0.2f * face.rx, 0.2f * face.rx}, LINE * 0.7f, Edge(look.accent), 8);
}

// A cloud of curls around the head: outlined circles, the outlines laid first so the fills merge.
void Curls(Painter& painter, const Face& face, float bottom, const MerfolkLook& look) {
    std::vector<Vector2> centres;
    for (int k = 0; k < 11; ++k) {
        float degrees =
            -35 + 250.0f * static_cast<float>(k) / 10;  // from lower right, over the top, to lower left
        Vector2 d = ArtShapes::Direction(degrees);
        float drop = d.y < 0 ? (bottom - 1) * -d.y : 0;  // the lower curls hang towards `bottom`
        centres.push_back(face.At(d.x * 1.12f, d.y * (1.05f + drop)));
    }
    const float r = 0.42f * face.rx;
    for (Vector2 c : centres) painter.FillCircle(c, r + LINE, Edge(look.hair), 10);
    for (Vector2 c : centres)
        painter.FillEllipse(c, {r, r}, Tone::Lighten(look.hair, 0.12f), Tone::Shade(look.hair, 0.85f), 10);
}

}  // namespace

void MerfolkArt::HairBack(Painter& painter, Vector2 box, const Rect& faceBox, const MerfolkLook& look) {
    const Face face(faceBox);
    const float floor = LINE + 0.06f * box.y;  // the lowest the long styles reach
    switch (look.style) {
        case Hair::Wavy:
            HairFill(painter, LongHair(face, floor, true), look, 0.7f);
            break;
        case Hair::Straight:
            HairFill(painter, LongHair(face, floor, false), look, 0.7f);
            break;
        case Hair::Bob:
            HairFill(painter, ShortHair(face, 0.85f), look, 0.7f);
            break;
        case Hair::Bun: {
            HairFill(painter, ShortHair(face, 0.35f), look, 0.75f);
            Vector2 bun = face.At(0, 1.22f);
            painter.FillCircle(bun, 0.56f * face.rx + LINE, Edge(look.hair), 14);
            painter.FillEllipse(bun, {0.56f * face.rx, 0.56f * face.rx}, Tone::Lighten(look.hair, 0.15f),
                                Tone::Shade(look.hair, 0.85f), 14);
            painter.StrokeLine(face.At(-0.32f, 0.98f), face.At(0.32f, 0.98f), 0.22f * face.rx, look.accent);
            break;
        }
        case Hair::TwinTails:
            HairFill(painter, ShortHair(face, 0.5f), look, 0.75f);
            for (float side : {-1.0f, 1.0f}) Pigtail(painter, face, side, floor + 0.4f * face.ry, look);
            break;
        case Hair::Curly:
            Curls(painter, face, 1.7f, look);
            break;
    }
}

namespace {

// The fringe's lower edge, from the right temple to the left, in face units.
std::vector<Vector2> FringeEdge(Hair style) {
    switch (style) {
        case Hair::Straight:
            return {{1.1f, -0.1f},  {0.95f, 0.34f},  {0.8f, 0.44f},
                    {-0.8f, 0.44f}, {-0.95f, 0.34f}, {-1.1f, -0.1f}};
        case Hair::Bob:  // framing the cheeks down to the jaw
            return {{0.82f, -0.62f}, {0.93f, -0.1f}, {0.9f, 0.3f},    {0.78f, 0.44f},
                    {-0.78f, 0.44f}, {-0.9f, 0.3f},  {-0.93f, -0.1f}, {-0.82f, -0.62f}};
        case Hair::TwinTails:
        case Hair::Bun:
            return {{1.1f, -0.1f},   {0.9f, 0.3f},   {0.5f, 0.52f}, {0.12f, 0.74f}, {0, 0.66f},
                    {-0.12f, 0.74f}, {-0.5f, 0.52f}, {-0.9f, 0.3f}, {-1.1f, -0.1f}};
        case Hair::Curly:
            return {{1.1f, -0.05f}, {0.95f, 0.3f},  {0.7f, 0.45f},   {0.5f, 0.62f},
                    {0.25f, 0.46f}, {0, 0.64f},     {-0.25f, 0.46f}, {-0.5f, 0.62f},
                    {-0.7f, 0.45f}, {-0.95f, 0.3f}, {-1.1f, -0.05f}};
        case Hair::Wavy:
            break;
    }
    // Swept to one side, the bangs pointed.
    return {{1.1f, -0.12f}, {0.85f, 0.3f},   {0.6f, 0.46f},   {0.35f, 0.58f},  {0.05f, 0.42f},
            {-0.2f, 0.56f}, {-0.45f, 0.42f}, {-0.72f, 0.32f}, {-0.95f, 0.12f}, {-1.1f, -0.12f}};
}

// A clip in the hair, its kind told by the style (the tied styles wear their ties instead).
void Clip(Painter& painter, const Face& face, const MerfolkLook& look) {
    const Vector2 at = face.At(0.72f, 0.78f);
    const float r = 0.3f * face.rx;
    switch (look.style) {
        case Hair::Wavy: {
            std::vector<Vector2> star = ArtShapes::Star(at, r, r * 0.45f, 5, 100);
            ArtShapes::Outlined(painter, star, Tone::Shade(look.accent, 0.85f),
                                Tone::Lighten(look.accent, 0.3f), Edge(look.accent), LINE * 0.7f);
            break;
        }
        case Hair::Straight: {
            std::vector<Vector2> shell{at - Vector2{0, r * 0.8f}};
            for (Vector2 p : ArtShapes::Arc(at - Vector2{0, r * 0.8f}, {r * 1.6f, r * 1.6f}, 35, 145, 6))
                shell.push_back(p);
            ArtShapes::Outlined(painter, shell, Tone::Shade(look.accent, 0.85f),
                                Tone::Lighten(look.accent, 0.2f), Edge(look.accent), LINE * 0.7f);
            break;
        }
        case Hair::Curly:
            for (int k = 0; k < 5; ++k)
                painter.FillCircle(
                    at + ArtShapes::Direction(90.0f + 72.0f * static_cast<float>(k)) * (r * 0.6f), r * 0.48f,
                    look.accent, 8);
            painter.FillCircle(at, r * 0.4f, Color{1, 0.9f, 0.4f, 1}, 8);
            break;
        case Hair::Bob: {
            // A little tiara on the crown: a gold band with three points and a gem.
            const std::vector<Vector2> tiara{
                face.At(-0.5f, 0.86f),  face.At(0.5f, 0.86f),  face.At(0.52f, 1.0f),
                face.At(0.38f, 1.1f),   face.At(0.26f, 1.02f), face.At(0, 1.3f),
                face.At(-0.26f, 1.02f), face.At(-0.38f, 1.1f), face.At(-0.52f, 1.0f)};
            ArtShapes::Outlined(painter, tiara, Color{0.85f, 0.62f, 0.15f, 1}, Color{1, 0.9f, 0.45f, 1},
                                Color{0.45f, 0.3f, 0.05f, 1}, LINE * 0.7f);
            painter.FillCircle(face.At(0, 1.02f), 0.1f * face.rx, look.accent, 8);
            break;
        }
        case Hair::Bun:
        case Hair::TwinTails:
            break;
    }
}

}  // namespace

void MerfolkArt::HairFront(Painter& painter, Vector2, const Rect& faceBox, const MerfolkLook& look) {
    const Face face(faceBox);
    const bool bob = look.style == Hair::Bob;
    // The cap over the crown (down to the jaw for the bob), then the fringe's edge back across the forehead.
    std::vector<Vector2> outline =
        bob ? ArtShapes::Arc(face.centre, {1.2f * face.rx, 1.12f * face.ry}, -35, 215, 16)
            : ArtShapes::Arc(face.centre, {1.14f * face.rx, 1.12f * face.ry}, -6, 186, 14);
    const std::vector<Vector2> edge = FringeEdge(look.style);
    for (auto it = edge.rbegin(); it != edge.rend(); ++it) outline.push_back(face.At(it->x, it->y));
    HairFill(painter, outline, look, 0.82f);
    painter.StrokePolyline(ArtShapes::Arc(face.centre, {0.8f * face.rx, 0.92f * face.ry}, 70, 125, 5),
                           0.14f * face.rx, Color{1, 1, 1, 0.35f});
    Clip(painter, face, look);
}

void MerfolkArt::Arm(Painter& painter, Vector2 box, bool handLeft, const MerfolkLook& look) {
    const float w = box.x, h = box.y, cy = h / 2;
    const float hand = 0.36f * h;
    const float shoulder = handLeft ? w - 0.05f * w : 0.05f * w;
    const float wrist = handLeft ? hand * 1.6f : w - hand * 1.6f;
    const float handX = handLeft ? hand + LINE : w - hand - LINE;
    const std::vector<Vector2> arm{{shoulder, cy - 0.36f * h},
                                   {wrist, cy - 0.2f * h},
                                   {wrist, cy + 0.2f * h},
                                   {shoulder, cy + 0.4f * h}};
    ArtShapes::GradientPolygon(painter, arm, Tone::Shade(look.skin, 0.88f), look.skin);
    // No line across the shoulder end: it melts into the torso.
    painter.StrokePolyline(arm, LINE, Edge(look.skin));
    painter.FillCircle({handX, cy}, hand + LINE * 0.5f, Edge(look.skin), 10);
    painter.FillCircle({handX, cy}, hand - LINE * 0.5f, look.skin, 10);
    painter.StrokeLine({wrist + (handLeft ? 0.06f : -0.06f) * w, cy - 0.24f * h},
                       {wrist + (handLeft ? 0.06f : -0.06f) * w, cy + 0.24f * h}, 0.16f * h, look.accent);
}

}  // namespace game
