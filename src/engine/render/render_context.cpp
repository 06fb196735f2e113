#include "engine/render/render_context.h"

namespace engine {

RenderContext::RenderContext(Painter& painter, Sprite& scratch, int screenWidth, int screenHeight,
                             float uiScale)
    : painter(painter),
      scratch(scratch),
      width(screenWidth),
      height(screenHeight),
      uiPixelsPerUnit(uiScale) {}

void RenderContext::SetWorldView(const Aabb& value, float pixelsPerUnit) {
    view = value;
    worldPixelsPerUnit = pixelsPerUnit;
}

bool RenderContext::InView(const Aabb& box) {
    if (box.Overlaps(view)) return true;
    ++culled;
    return false;
}

Painter& RenderContext::BeginWorld(int layer, int order, const Matrix2D& toWorld) {
    return Begin(DrawList::PassId::World, layer, order, toWorld, worldPixelsPerUnit);
}

void RenderContext::EnterCanvas(const Matrix2D& toPass, int order) {
    canvasToPass = toPass;
    canvasOrder = order;
}

Painter& RenderContext::BeginUi(const Matrix2D& toWorld) {
    return Begin(DrawList::PassId::Ui, 0, canvasOrder, canvasToPass * toWorld, uiPixelsPerUnit);
}

Painter& RenderContext::Begin(DrawList::PassId pass, int layer, int order, const Matrix2D& toPass,
                              float pixelsPerUnit) {
    DrawList& list = painter.drawList();
    list.SetTarget(pass);
    list.SetSortKey(layer, order);
    painter.Reset(toPass);
    painter.SetPixelsPerUnit(pixelsPerUnit);
    return painter;
}

}  // namespace engine
