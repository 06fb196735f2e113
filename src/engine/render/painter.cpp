/*
 * Turns shapes in local units into triangles and text runs of a DrawList. A fill or stroke works
 * out its outline, sends each point through Vertex, which applies the matrix and tint, and passes
 * the resulting indices to Triangle, which settles winding or hands over to the convex clip.
 * Shapes count on from their first index, so their vertices must go in as one unbroken block
 * before the first triangle: under a clip, triangles append vertices of their own. Curved outlines
 * share one scratch buffer, which lasts only until the next curved shape.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// Curves stay within this many pixels of the true outline.
constexpr float CURVE_TOLERANCE_PIXELS = 0.35f;
// Both limits apply to automatic counts; an explicit count is not held to them.
constexpr int MIN_SEGMENTS = 8;
constexpr int MAX_SEGMENTS = 128;
// In half-widths. The matching cosine of 1/4 belongs to a half-turn of about 75.5 degrees, so
// joins turning by more than about 151 degrees are cut.
constexpr float MITER_LIMIT = 4;

// Unit normal to the left of the direction: (0, 0) to (2, 0) gives (0, 1). Coincident points give
// zero, which StrokePolyline reads as "no direction here".
Vector2 Normal(Vector2 from, Vector2 to) {
    Vector2 d = to - from;
    float length = d.magnitude();
    return length > 0 ? Vector2{-d.y / length, d.x / length} : Vector2{};
}

// Blends colour and texture coordinate along with position, so a cut edge keeps its gradient and
// mapping.
DrawVertex Mix(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Vector2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
            Vector2::Lerp(a.uv, b.uv, t)};
}

}  // namespace

// The old clip polygon stays in its buffer, since only the flag decides whether it is used. Pixels
// per unit are kept too.
void Painter::Reset(const Matrix2D& base) {
    stack.clear();
    state = State{base, Color::white()};
    clipping = false;
}

// The convex clip is not part of State, so a Save and Restore pair leaves it as it is.
void Painter::Save() { stack.push_back(state); }

void Painter::Restore() {
    if (stack.empty()) return;
    state = stack.back();
    stack.pop_back();
}

// The newest transform acts first on local points: after Translate({10, 0}) and Scale({2, 2}),
// local (1, 0) becomes (12, 0).
void Painter::Translate(Vector2 offset) { Concat(Matrix2D::TRS(offset, 0, Vector2::one())); }

void Painter::Rotate(float degrees) { Concat(Matrix2D::TRS({}, degrees, Vector2::one())); }

void Painter::Scale(Vector2 factors) { Concat(Matrix2D::TRS({}, 0, factors)); }

// Geometric mean of the two axis scales: factors (4, 1) give 2. The absolute value keeps a
// mirroring matrix, whose determinant is negative, usable.
float Painter::MatrixScale() const { return std::sqrt(std::fabs(state.matrix.determinant())); }

float Painter::PixelSize() const {
    float scale = MatrixScale() * pixelsPerUnit;
    // A matrix that flattens everything has scale 0; 1 stands in so that nothing divides by zero.
    return scale > 0 ? 1 / scale : 1;
}

int Painter::AutoSegments(float radius) const {
    float pixels = std::fabs(radius) * MatrixScale() * pixelsPerUnit;
    // Tiny radii would push the acos argument below -1 and make n NaN, which must not reach the
    // integer cast. The negated test also catches a NaN radius.
    if (!(pixels > CURVE_TOLERANCE_PIXELS)) return MIN_SEGMENTS;
    // The chord of an arc of angle 2 pi / n departs from it by r (1 - cos(pi / n)).
    float n = Mathf::PI / std::acos(1 - CURVE_TOLERANCE_PIXELS / pixels);
    // A radius of 100 pixels gives acos(0.9965), about 0.0837, so n is about 37.5 and the circle
    // gets 38 segments.
    return std::clamp(static_cast<int>(std::ceil(n)), MIN_SEGMENTS, MAX_SEGMENTS);
}

// The polygon is stored in pass space, so later matrix changes do not move it.
void Painter::SetConvexClip(std::span<const Vector2> localPolygon) {
    clip.clear();
    for (Vector2 p : localPolygon) clip.push_back(state.matrix.MultiplyPoint(p));
    // ClippedTriangle takes the left of every edge as inside, which holds only for a
    // counter-clockwise polygon; a mirroring matrix can reverse the given order.
    if (Triangulator::SignedArea2(clip) < 0) std::reverse(clip.begin(), clip.end());
    clipping = true;
}

std::uint32_t Painter::Vertex(Vector2 local, Color color) {
    return list->AddVertex(state.matrix.MultiplyPoint(local), color * state.tint);
}

void Painter::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (clipping) {
        ClippedTriangle(a, b, c);
        return;
    }
    const auto& v = list->pass(list->targetPass()).vertices;
    // Winding is judged after the transform, so mirroring is covered. For (0, 0), (0, 1), (1, 0)
    // the cross product is -1, and swapping two corners turns the triangle round.
    if (Vector2::Cross(v[b].position - v[a].position, v[c].position - v[a].position) < 0) std::swap(b, c);
    list->AddTriangle(a, b, c);
}

// Cuts the triangle by one clip edge after another, each pass reading clipIn and writing the
// surviving outline to clipOut, then fans what is left.
void Painter::ClippedTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = list->pass(list->targetPass()).vertices;
    // Corners are copied because the AddVertex calls below may reallocate the vertex buffer that
    // `v` refers to.
    clipIn.assign({v[a], v[b], v[c]});
    for (std::size_t e = 0; e < clip.size() && !clipIn.empty(); ++e) {
        Vector2 p0 = clip[e], edge = clip[(e + 1) % clip.size()] - p0;
        auto side = [&](const DrawVertex& q) { return Vector2::Cross(edge, q.position - p0); };
        clipOut.clear();
        for (std::size_t i = 0; i < clipIn.size(); ++i) {
            const DrawVertex& from = clipIn[i];
            const DrawVertex& to = clipIn[(i + 1) % clipIn.size()];
            float sf = side(from), st = side(to);
            if (sf >= 0) clipOut.push_back(from);
            // The edge crosses the clip line where the signed distance reaches zero: with sf = 3
            // and st = -1, t is 0.75. The signs differ here, so the divisor cannot be zero.
            if ((sf >= 0) != (st >= 0)) clipOut.push_back(Mix(from, to, sf / (sf - st)));
        }
        std::swap(clipIn, clipOut);
    }
    // A clip with fewer than three points encloses nothing, so the triangle is dropped even if it
    // came through the loop.
    if (clip.size() < 3 || clipIn.size() < 3) return;
    // These corners are already in pass space and tinted; going through Vertex would apply the
    // matrix and tint twice.
    std::uint32_t first = list->AddVertex(clipIn[0].position, clipIn[0].color, clipIn[0].uv);
    for (std::size_t i = 1; i < clipIn.size(); ++i)
        list->AddVertex(clipIn[i].position, clipIn[i].color, clipIn[i].uv);
    bool wasClipping = clipping;
    clipping = false;  // the pieces are inside already; only their winding needs the usual care
    for (std::uint32_t i = 1; i + 1 < clipIn.size(); ++i) Triangle(first, first + i, first + i + 1);
    clipping = wasClipping;
}

void Painter::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    std::uint32_t i = Vertex(a, color);
    Vertex(b, color);
    Vertex(c, color);
    Triangle(i, i + 1, i + 2);
}

void Painter::FillConvex(std::span<const Vector2> points, Color color) {
    FillConvex(points, std::span<const Color>(&color, 1));
}

void Painter::FillConvex(std::span<const Vector2> points, std::span<const Color> colors) {
    if (points.size() < 3 || colors.empty()) return;
    const bool perVertex = colors.size() == points.size();
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::uint32_t index = Vertex(points[i], perVertex ? colors[i] : colors[0]);
        if (i == 0) first = index;
    }
    // Five points give the fan (0, 1, 2), (0, 2, 3), (0, 3, 4), counted from `first`.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) Triangle(first, first + i, first + i + 1);
}

void Painter::FillPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3) return;
    const std::vector<std::uint32_t>& triangles = triangulator.EarClip(points);
    std::uint32_t first = Vertex(points[0], color);
    for (std::size_t i = 1; i < points.size(); ++i) Vertex(points[i], color);
    // EarClip's indices count from 0 within `points`; adding `first` turns them into indices of
    // the target pass.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        Triangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
}

void Painter::FillRect(const Rect& rect, Color color) { FillGradientRect(rect, color, color, color, color); }

void Painter::FillGradientRect(const Rect& rect, Color bottomLeft, Color bottomRight, Color topRight,
                               Color topLeft) {
    Vector2 lo = rect.min(), hi = rect.max();
    const Vector2 corners[] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    const Color colors[] = {bottomLeft, bottomRight, topRight, topLeft};
    FillConvex(corners, colors);
}

// Starts on the +x side and does not repeat the first point at the end, so callers must close the
// outline themselves.
void Painter::EllipsePoints(Vector2 centre, Vector2 radii, int segments) {
    scratch.clear();
    for (int i = 0; i < segments; ++i) {
        float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        scratch.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
    }
}

void Painter::FillEllipse(Vector2 centre, Vector2 radii, Color inner, Color outer, int segments) {
    if (segments <= 0) segments = AutoSegments(std::max(std::fabs(radii.x), std::fabs(radii.y)));
    segments = std::max(segments, 3);
    EllipsePoints(centre, radii, segments);
    std::uint32_t hub = Vertex(centre, inner);
    for (Vector2 p : scratch) Vertex(p, outer);
    for (int i = 0; i < segments; ++i) {
        auto rim = static_cast<std::uint32_t>(i);
        // The remainder closes the rim: with 8 segments the last wedge joins hub + 8 to hub + 1.
        Triangle(hub, hub + 1 + rim, hub + 1 + (rim + 1) % static_cast<std::uint32_t>(segments));
    }
}

void Painter::FillRoundedRect(const Rect& rect, float radius, Color bottom, Color top, int cornerSegments) {
    // A 10 by 4 rectangle asked for radius 3 gets 2, so opposite corners never overlap.
    float r = std::clamp(radius, 0.0f, std::min(std::fabs(rect.width), std::fabs(rect.height)) / 2);
    // AutoSegments counts a full circle and a corner is a quarter of it: 38 gives 9 segments per
    // corner.
    if (cornerSegments <= 0) cornerSegments = std::max(AutoSegments(r) / 4, 1);
    if (r <= 0) cornerSegments = 0;  // a plain rectangle: one point per corner
    Vector2 lo = rect.min(), hi = rect.max();
    // The order must match the angles below: corner 0 is the bottom-right and sweeps from -90 to 0
    // degrees, corner 3 the bottom-left, from 180 to 270.
    const Vector2 centres[] = {
        {hi.x - r, lo.y + r}, {hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}, {lo.x + r, lo.y + r}};
    scratch.clear();
    scratchColors.clear();
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the arc are included, so the straight sides arise between one corner's last
        // point and the next corner's first.
        for (int s = 0; s <= cornerSegments; ++s) {
            float t = cornerSegments ? static_cast<float>(s) / static_cast<float>(cornerSegments) : 0;
            float angle = (static_cast<float>(corner) - 1 + t) * Mathf::PI / 2;  // from -90 degrees, CCW
            Vector2 p = centres[corner] + Vector2{std::cos(angle), std::sin(angle)} * r;
            scratch.push_back(p);
            float up = rect.height != 0 ? (p.y - lo.y) / rect.height : 0;
            scratchColors.push_back(Color::Lerp(bottom, top, up));
        }
    }
    FillConvex(scratch, scratchColors);
}

void Painter::FillMesh(std::span<const Vector2> positions, std::span<const Color> colors,
                       std::span<const std::uint32_t> indices) {
    if (positions.empty() || colors.empty()) return;
    const bool perVertex = colors.size() == positions.size();
    std::uint32_t first = Vertex(positions[0], colors[0]);
    for (std::size_t i = 1; i < positions.size(); ++i)
        Vertex(positions[i], perVertex ? colors[i] : colors[0]);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // An index past the end would otherwise reach vertices that do not belong to this mesh.
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= positions.size()) continue;
        Triangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
}

void Painter::StrokeLine(Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 points[] = {from, to};
    StrokePolyline(points, width, color, false);
}

void Painter::StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) {
    const std::size_t n = points.size();
    if (n < 2) return;
    const float half = width / 2;
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The ends of an open line have one neighbour, so their edge is cut square to that single
        // segment.
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vector2 before = hasPrev ? Normal(points[(i + n - 1) % n], points[i]) : Vector2{};
        Vector2 after = hasNext ? Normal(points[i], points[(i + 1) % n]) : Vector2{};
        Vector2 miter = before + after;
        // On a full reversal the two normals cancel out; one of them then serves as the direction.
        if (miter.magnitude() < 1e-6f) miter = before.magnitude() > 0 ? before : after;
        float length = half;
        if (float m = miter.magnitude(); m > 0) {
            miter = miter / m;
            Vector2 side = after.magnitude() > 0 ? after : before;
            float cosine = Vector2::Dot(miter, side);
            // Dividing by the cosine of half the turn keeps the band's width through the corner: a
            // right angle gives half / 0.707, about 1.41 half-widths.
            length = cosine > 1 / MITER_LIMIT ? half / cosine : half * MITER_LIMIT;
        }
        // Each point adds a left vertex and then a right one, so point s owns first + 2s and first
        // + 2s + 1.
        std::uint32_t left = Vertex(points[i] + miter * length, color);
        Vertex(points[i] - miter * length, color);
        if (i == 0) first = left;
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        auto a = first + static_cast<std::uint32_t>(2 * s);
        auto b = first + static_cast<std::uint32_t>(2 * ((s + 1) % n));
        Triangle(a, a + 1, b + 1);
        Triangle(a, b + 1, b);
    }
}

void Painter::StrokeRect(const Rect& rect, float width, Color color) {
    Vector2 lo = rect.min(), hi = rect.max();
    const Vector2 corners[] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    StrokePolyline(corners, width, color, true);
}

void Painter::StrokeEllipse(Vector2 centre, Vector2 radii, float width, Color color, int segments) {
    if (segments <= 0) segments = AutoSegments(std::max(std::fabs(radii.x), std::fabs(radii.y)));
    EllipsePoints(centre, radii, std::max(segments, 3));
    StrokePolyline(scratch, width, color, true);
}

void Painter::Text(std::string_view text, Vector2 position, float size, Color color, TextAlignment alignment,
                   int font) {
    TextRun run;
    // The position goes into the transform, so text turns and scales with the current matrix.
    run.transform = state.matrix * Matrix2D::TRS(position, 0, Vector2::one());
    run.size = size;
    // Text does not pass through Vertex, so the tint is applied here.
    run.color = color * state.tint;
    run.alignment = alignment;
    run.vertical = TextRun::Vertical::Middle;
    run.font = font;
    list->AddText(text, run);
}

void Painter::TextBox(std::string_view text, const Rect& box, float size, Color color,
                      TextAlignment alignment, TextRun::Vertical vertical, int font) {
    TextRun run;
    run.transform = state.matrix;
    run.box = box;
    run.size = size;
    run.color = color * state.tint;
    run.alignment = alignment;
    run.vertical = vertical;
    run.font = font;
    list->AddText(text, run);
}

}  // namespace engine
