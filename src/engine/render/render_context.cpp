/*
 * Aims one shared painter at the world or UI pass for each thing drawn, and keeps the culling
 * counts and clip stack of the frame. Both Begin calls go through a common helper that resets
 * target, sort key, clip and transform, so nothing carries over from the previous drawer. UI
 * drawing and clip pushes use the matrix stored by EnterCanvas, which therefore has to run first.
 */
#include "engine/render/render_context.h"

#include <algorithm>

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
    Painter& ui = Begin(DrawList::PassId::Ui, 0, canvasOrder, canvasToPass * toWorld, uiPixelsPerUnit);
    // Must follow Begin, which has just switched clipping off.
    painter.drawList().UseClip(clips.empty() ? DrawCommand::NO_CLIP : clips.back());
    return ui;
}

void RenderContext::PushUiClip(const Rect& rect, const Matrix2D& toWorld) {
    const Aabb box = Aabb::Around(rect, canvasToPass * toWorld);
    Vector2 low = box.min, high = box.max;
    DrawList& list = painter.drawList();
    // Clip indices count within a pass, so the target is set before the clip is made and its index
    // read.
    list.SetTarget(DrawList::PassId::Ui);
    if (!clips.empty()) {
        const Rect& outer = list.pass(DrawList::PassId::Ui).clips[static_cast<std::size_t>(clips.back())];
        // An outer clip spanning x 0 to 100 and a new one from 80 to 150 leave 80 to 100, a width
        // of 20.
        low = {std::max(low.x, outer.x), std::max(low.y, outer.y)};
        high = {std::min(high.x, outer.x + outer.width), std::min(high.y, outer.y + outer.height)};
    }
    // Clips that do not meet leave an empty rectangle: nothing inside them shows.
    list.SetClip(Rect{low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)});
    clips.push_back(list.currentClip());
}

void RenderContext::PopClipsTo(int depth) {
    // Only the indices are dropped here; a negative depth, or one not below the current count,
    // changes nothing.
    if (depth >= 0 && depth < clipDepth()) clips.resize(static_cast<std::size_t>(depth));
}

Painter& RenderContext::Begin(DrawList::PassId pass, int layer, int order, const Matrix2D& toPass,
                              float pixelsPerUnit) {
    DrawList& list = painter.drawList();
    list.SetTarget(pass);
    list.SetSortKey(layer, order);
    list.UseClip(DrawCommand::NO_CLIP);
    painter.Reset(toPass);
    painter.SetPixelsPerUnit(pixelsPerUnit);
    return painter;
}

}  // namespace engine
