#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/platform.h"

namespace engine {

float Canvas::ScaleFactorFor(Vector2 reference, float match, int screenWidth, int screenHeight) {
    float w = static_cast<float>(std::max(screenWidth, 1));
    float h = static_cast<float>(std::max(screenHeight, 1));
    float rw = reference.x > 0 ? reference.x : w;
    float rh = reference.y > 0 ? reference.y : h;
    float t = std::isnan(match) ? 0.5f : Mathf::Clamp01(match);
    // Blending in log space keeps the scale fair to both sides: a screen twice as wide and half as high
    // as the design keeps scale 1 at 0.5.
    return std::exp2(Mathf::LerpUnclamped(std::log2(w / rw), std::log2(h / rh), t));
}

void Canvas::Refresh(int screenWidth, int screenHeight) {
    screenWidth = std::max(screenWidth, 1);
    screenHeight = std::max(screenHeight, 1);
    if (screenWidth == fittedWidth && screenHeight == fittedHeight) return;
    fittedWidth = screenWidth;
    fittedHeight = screenHeight;
    scale = ScaleFactorFor(referenceResolution, matchWidthOrHeight, screenWidth, screenHeight);
    canvasSize = Vector2{static_cast<float>(screenWidth), static_cast<float>(screenHeight)} / scale;
    if (RectTransform* rect = rectTransform()) {
        rect->SetSizeDelta(canvasSize);
        rect->SetAnchoredPosition(Vector2::Scale(canvasSize, rect->pivot()));
    }
}

Matrix2D Canvas::WorldToCanvasMatrix() const {
    Vector2 lowerLeft = rectTransform() ? rectTransform()->rect().min() : Vector2{};
    return Matrix2D::TRS(-lowerLeft, 0, Vector2::one()) * transform().worldToLocalMatrix();
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void Canvas::OnEnable() {
    Refresh(Platform::screenWidth(), Platform::screenHeight());
}

}  // namespace engine
