#pragma once

#include "engine/math/matrix2d.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

class RectTransform;

// The root of a screen-space UI: put it on a root object made as a UI object; its RectTransform children
// (Image, Text, SkeletonGraphic, the controls) are drawn over the world, in hierarchy order. The canvas is
// laid out in canvas units: a `referenceResolution` design (1920 x 1080) scaled to the screen by
// "match width or height": the scale is the weighted geometric mean of width / reference width and
// height / reference height (`matchWidthOrHeight` 0 = width only, 1 = height only). Its rectangle is
// resized to cover the whole screen (screen / scale), lower-left corner on its parent space's origin,
// so anchored elements follow the screen's shape. Refresh happens when the canvas is switched on and each
// frame the render system draws.
class Canvas : public Component {
public:
    static constexpr Vector2 REFERENCE_RESOLUTION{1920, 1080};
    static constexpr float MATCH_WIDTH_OR_HEIGHT = 0.5f;

    Vector2 referenceResolution = REFERENCE_RESOLUTION;
    float matchWidthOrHeight = MATCH_WIDTH_OR_HEIGHT;
    // Canvases draw in this order (higher on top), then in hierarchy order.
    int sortingOrder = 0;

    // Screen pixels per canvas unit on a screen of that size; sizes below 1 count as 1, so it is always > 0.
    static float ScaleFactorFor(Vector2 referenceResolution, float matchWidthOrHeight, int screenWidth,
                                int screenHeight);

    // Fits the canvas to a screen of that many pixels (sizes below 1 count as 1); cheap when unchanged.
    void Refresh(int screenWidth, int screenHeight);
    // As of the last Refresh.
    float scaleFactor() const { return scale; }
    Vector2 size() const { return canvasSize; }
    // Screen pixels from the lower-left corner -> canvas units from the canvas's lower-left corner.
    Vector2 ScreenToCanvasPoint(Vector2 screen) const { return screen / scale; }
    // Takes world points of the canvas's objects to canvas units (lower-left corner at 0).
    Matrix2D WorldToCanvasMatrix() const;

    // The canvas's rectangle; null when its object was not made as a UI object.
    RectTransform* rectTransform() const;

protected:
    void OnEnable() override;

private:
    float scale = 1;
    Vector2 canvasSize = REFERENCE_RESOLUTION;
    int fittedWidth = 0;
    int fittedHeight = 0;
};

}  // namespace engine
