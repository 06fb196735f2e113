/*
 * Fits a canvas to the screen and gives the matrix from world space to its units. Refresh works
 * out the scale and size that the rest relies on, so OnEnable, Render and FittedAbove call it
 * before anything is measured or drawn.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/platform.h"
#include "engine/render/render_context.h"

namespace engine {

void Canvas::Refresh(int screenWidth, int screenHeight) {
    screenWidth = std::max(screenWidth, 1);
    screenHeight = std::max(screenHeight, 1);
    // The fitted size starts at 0 x 0 and the clamped size is at least 1 x 1, so the first call
    // gets past this test.
    if (screenWidth == fittedWidth && screenHeight == fittedHeight) return;
    fittedWidth = screenWidth;
    fittedHeight = screenHeight;
    scale = CanvasScale::ScaleFactorFor(referenceResolution, matchWidthOrHeight, screenWidth, screenHeight);
    // At a scale of 0.5, a 960 x 540 screen gives a canvas of 1920 x 1080 units.
    canvasSize = Vector2{static_cast<float>(screenWidth), static_cast<float>(screenHeight)} / scale;
    if (RectTransform* rect = rectTransform()) {
        rect->SetSizeDelta(canvasSize);
        // The position places the pivot: for 1920 x 1080 and a pivot of (0.5, 0.5) it is (960,
        // 540).
        rect->SetAnchoredPosition(Vector2::Scale(canvasSize, rect->pivot()));
    }
}

Matrix2D Canvas::WorldToCanvasMatrix() const {
    Vector2 lowerLeft = rectTransform() ? rectTransform()->rect().min() : Vector2{};
    return Matrix2D::TRS(-lowerLeft, 0, Vector2::one()) * transform().worldToLocalMatrix();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Canvas::FittedAbove(const Component& element) {
    Canvas* canvas = element.GetComponentInParent<Canvas>();
    if (canvas) canvas->Refresh(Platform::screenWidth(), Platform::screenHeight());
    return canvas;
}

void Canvas::OnEnable() { Refresh(Platform::screenWidth(), Platform::screenHeight()); }

void Canvas::Render(RenderContext& context) {
    Refresh(context.screenWidth(), context.screenHeight());
    // The UI pass is at the default scale; a canvas of another reference or match is scaled into it.
    float ratio = scale / context.uiScale();
    // The rightmost matrix applies first: world to canvas units, then canvas units to those of the
    // pass.
    context.EnterCanvas(Matrix2D::TRS({}, 0, {ratio, ratio}) * WorldToCanvasMatrix(), sortingOrder);
}

}  // namespace engine
