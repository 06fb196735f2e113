#pragma once

#include "engine/math/matrix2d.h"
#include "engine/math/vector.h"
#include "engine/render/canvas_scale.h"
#include "engine/render/renderable.h"

namespace engine {

class RectTransform;

// The root of a screen-space UI: put it on a root object made as a UI object; its RectTransform children
// (Image, Text, SkeletonGraphic, the controls) are drawn over the world, in hierarchy order. The canvas is
// laid out in canvas units: a `referenceResolution` design (1920 x 1080) scaled to the screen by "match
// width or height" (see CanvasScale) with `matchWidthOrHeight`. Its rectangle is resized to cover the whole
// screen (screen / scale), lower-left corner on its parent space's origin, so anchored elements follow the
// screen's shape. Refresh happens when the canvas is switched on and each frame the render system draws.
class Canvas final : public Renderable {
public:
    static constexpr Vector2 REFERENCE_RESOLUTION = CanvasScale::REFERENCE_RESOLUTION;
    static constexpr float MATCH_WIDTH_OR_HEIGHT = CanvasScale::MATCH_WIDTH_OR_HEIGHT;

    Canvas() : Renderable(Role::Canvas) {}

    Vector2 referenceResolution = REFERENCE_RESOLUTION;
    float matchWidthOrHeight = MATCH_WIDTH_OR_HEIGHT;
    // Canvases draw in this order (higher on top), then in hierarchy order.
    int sortingOrder = 0;

    // Fits the canvas to a screen of that many pixels (sizes below 1 count as 1); cheap when unchanged.
    void Refresh(int screenWidth, int screenHeight);
    // The canvas `element` is drawn in, fitted to the platform's screen as it is now (for layout that
    // follows the screen's shape before the frame is drawn); null outside every canvas.
    static Canvas* FittedAbove(const Component& element);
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
    // Fits the canvas to the frame's screen and opens its space in the UI pass for its subtree.
    void Render(RenderContext& context) override;

private:
    float scale = 1;
    Vector2 canvasSize = REFERENCE_RESOLUTION;
    int fittedWidth = 0;
    int fittedHeight = 0;
};

}  // namespace engine
