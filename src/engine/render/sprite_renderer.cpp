/*
 * Draws a sprite through the art registry, at its object's place in the world. Render drops a
 * missing sprite or zero alpha first, then tests the world box from bounds(), and opens a painter
 * only for a sprite in view.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/physics/aabb.h"
#include "engine/render/render_context.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_art.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Vector2 size = sprite->size;
    // The pivot is a fraction of the size: pivot (0.5, 0.5) on 100 x 40 gives (-50, -20, 100, 40).
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    return Aabb::Around(localBounds(), transform().localToWorldMatrix()).ToRect();
}

void SpriteRenderer::Render(RenderContext& context) {
    if (!sprite || color.a <= 0) return;
    if (!context.InView(Aabb::Around(bounds(), Matrix2D{}))) return;
    Painter& painter = context.BeginWorld(SortingLayers::IndexOf(sortingLayerName), sortingOrder,
                                          transform().localToWorldMatrix());
    // Mirroring happens about the pivot, which is the object's origin.
    painter.Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    painter.Translate(-Vector2::Scale(sprite->pivot, sprite->size));
    SpriteArt::Paint(painter, *sprite, color);
    context.CountDrawn();
}

}  // namespace engine
