#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix2d.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_alignment.h"
#include "engine/render/text_run.h"
#include "engine/render/triangulator.h"

namespace engine {

// Draws shapes into a DrawList from a local space: a transform stack (Matrix2D, like a canvas API) takes
// local points to the target pass's space, and a tint multiplies every colour. Triangles always reach the
// list counter-clockwise in the pass's space, whatever the input winding or a mirroring transform.
// Shapes with curves pick their segment count from their size on screen unless one is given (`segments`
// 0 = automatic). Sizes and widths are in local units. Allocation-free once its buffers have grown.
class Painter {
public:
    explicit Painter(DrawList& list) : list(&list) {}

    DrawList& drawList() const { return *list; }

    // --- State.
    // Forgets the stack and the clip: the matrix becomes `base`, the tint white.
    void Reset(const Matrix2D& base = {});
    // Pushes a copy of the matrix and the tint; Restore pops it (an unmatched Restore is ignored).
    void Save();
    void Restore();
    const Matrix2D& matrix() const { return state.matrix; }
    void SetMatrix(const Matrix2D& m) { state.matrix = m; }
    // Later drawing goes through `m` first, then the current matrix.
    void Concat(const Matrix2D& m) { state.matrix = state.matrix * m; }
    void Translate(Vector2 offset);
    void Rotate(float degrees);
    void Scale(Vector2 factors);
    Color tint() const { return state.tint; }
    void MultiplyTint(Color c) { state.tint = state.tint * c; }

    // Screen pixels per unit of the target pass's space (set by the render system; 1 by default).
    void SetPixelsPerUnit(float pixels) { pixelsPerUnit = pixels > 0 ? pixels : 1; }
    // One screen pixel in local units under the current matrix (for hairlines and outlines).
    float PixelSize() const;

    // Cuts every triangle drawn from now on to a convex polygon given in local units (under the current
    // matrix), until ClearConvexClip or Reset; fewer than 3 points clip everything away.
    void SetConvexClip(std::span<const Vector2> localPolygon);
    void ClearConvexClip() { clipping = false; }

    // --- Filled shapes.
    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    // A convex outline as a fan from its first point: n - 2 triangles. Per-vertex colours must match the
    // points one for one (else the first colour is used for all).
    void FillConvex(std::span<const Vector2> points, Color color);
    void FillConvex(std::span<const Vector2> points, std::span<const Color> colors);
    // Any simple outline, concave allowed, by ear clipping: n - 2 triangles.
    void FillPolygon(std::span<const Vector2> points, Color color);
    void FillRect(const Rect& rect, Color color);
    // A quad with a colour per corner: bottom-left, bottom-right, top-right, top-left.
    void FillGradientRect(const Rect& rect, Color bottomLeft, Color bottomRight, Color topRight,
                          Color topLeft);
    // A fan from the centre (colour `inner`) to the rim (colour `outer`): a radial gradient, or a soft spot
    // when `outer` is transparent. `segments` triangles.
    void FillEllipse(Vector2 centre, Vector2 radii, Color inner, Color outer, int segments = 0);
    void FillEllipse(Vector2 centre, Vector2 radii, Color color, int segments = 0) {
        FillEllipse(centre, radii, color, color, segments);
    }
    void FillCircle(Vector2 centre, float radius, Color color, int segments = 0) {
        FillEllipse(centre, {radius, radius}, color, color, segments);
    }
    // A rectangle with round corners (radius cut to half the shorter side), shaded from `bottom` to `top`.
    void FillRoundedRect(const Rect& rect, float radius, Color bottom, Color top, int cornerSegments = 0);
    void FillRoundedRect(const Rect& rect, float radius, Color color, int cornerSegments = 0) {
        FillRoundedRect(rect, radius, color, color, cornerSegments);
    }
    // Raw triangles: `indices` in threes into `positions`; `colors` one per position or a single colour.
    // Triples naming a missing position are skipped.
    void FillMesh(std::span<const Vector2> positions, std::span<const Color> colors,
                  std::span<const std::uint32_t> indices);

    // --- Strokes: bands `width` wide centred on the line, 2 triangles per segment, mitred joins (cut at
    // four half-widths so sharp corners stay short).
    void StrokeLine(Vector2 from, Vector2 to, float width, Color color);
    void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed = false);
    void StrokeRect(const Rect& rect, float width, Color color);
    void StrokeEllipse(Vector2 centre, Vector2 radii, float width, Color color, int segments = 0);

    // --- Text. A line (or lines) centred vertically on `position`, placed horizontally by `alignment`;
    // `size` is the line height.
    void Text(std::string_view text, Vector2 position, float size, Color color,
              TextAlignment alignment = TextAlignment::Center, int font = TextRun::FONT_REGULAR);
    // Lines laid out inside `box`.
    void TextBox(std::string_view text, const Rect& box, float size, Color color, TextAlignment alignment,
                 TextRun::Vertical vertical, int font = TextRun::FONT_REGULAR);

    // Segments a curve of that radius (local units) gets when `segments` is 0.
    int AutoSegments(float radius) const;

private:
    struct State {
        Matrix2D matrix;
        Color tint = Color::white();
    };

    std::uint32_t Vertex(Vector2 local, Color color);
    // Adds a triangle of target-pass vertices, turned counter-clockwise and clipped when a clip is set.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void ClippedTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // The points of an ellipse outline into `scratch`.
    void EllipsePoints(Vector2 centre, Vector2 radii, int segments);
    float MatrixScale() const;

    DrawList* list;
    State state;
    std::vector<State> stack;
    float pixelsPerUnit = 1;
    bool clipping = false;
    std::vector<Vector2> clip;  // pass space, counter-clockwise
    std::vector<DrawVertex> clipIn;
    std::vector<DrawVertex> clipOut;
    std::vector<Vector2> scratch;
    std::vector<Color> scratchColors;
    Triangulator triangulator;
};

}  // namespace engine
