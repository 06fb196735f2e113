#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/physics/aabb.h"
#include "engine/render/render_context.h"
#include "engine/render/sorting_layers.h"

namespace engine {

namespace {

// Generous width of a character in line heights, for culling labels whose real width only the font knows.
constexpr float CULL_CHARACTER_WIDTH = 0.75f;

// A rectangle sure to hold the lines of a TextMesh in its local space.
Rect CullBounds(const TextMesh& mesh) {
    std::size_t lines = 1, longest = 0, current = 0;
    for (char ch : mesh.text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    float size = std::fabs(mesh.fontSize);
    float width = static_cast<float>(longest) * size * CULL_CHARACTER_WIDTH;
    float height = static_cast<float>(lines) * size;
    float left = mesh.alignment == TextAlignment::Left    ? 0
                 : mesh.alignment == TextAlignment::Right ? -width
                                                          : -width / 2;
    return {left, -height / 2, width, height};
}

// The object's place and size without its turn or mirroring.
Matrix2D Upright(const Matrix2D& m) {
    float size = std::sqrt(std::fabs(m.determinant()));
    return Matrix2D::TRS(m.MultiplyPoint({0, 0}), 0, {size, size});
}

// `toWorld` grown about the label's origin until a line is at least `minCanvasSize` UI units tall on screen.
Matrix2D KeepReadable(const Matrix2D& toWorld, float fontSize, float minCanvasSize,
                      const RenderContext& context) {
    float screenLine =
        std::fabs(fontSize) * std::sqrt(std::fabs(toWorld.determinant())) * context.worldScale();
    float wanted = minCanvasSize * context.uiScale();
    if (!(screenLine > 0) || screenLine >= wanted) return toWorld;
    float grow = wanted / screenLine;
    return toWorld * Matrix2D::TRS({}, 0, {grow, grow});
}

}  // namespace

void TextMesh::Render(RenderContext& context) {
    if (text.empty() || color.a <= 0) return;
    Matrix2D toWorld = upright ? Upright(transform().localToWorldMatrix()) : transform().localToWorldMatrix();
    if (minCanvasSize > 0) toWorld = KeepReadable(toWorld, fontSize, minCanvasSize, context);
    if (!context.InView(Aabb::Around(CullBounds(*this), toWorld))) return;
    Painter& painter = context.BeginWorld(SortingLayers::IndexOf(sortingLayerName), sortingOrder, toWorld);
    auto draw = [&](Color c) { painter.Text(text, {}, fontSize, c, alignment); };
    outline.Paint(painter, color.a, draw);
    draw(color);
    context.CountDrawn();
}

}  // namespace engine
