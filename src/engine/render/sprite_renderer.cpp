#include "engine/render/sprite_renderer.h"

#include "engine/physics/aabb.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Vector2 size = sprite->size;
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    Rect local = localBounds();
    const Matrix2D& m = transform().localToWorldMatrix();
    Aabb box;
    for (Vector2 corner : {local.min(), Vector2{local.x + local.width, local.y}, local.max(),
                           Vector2{local.x, local.y + local.height}})
        box.Include(m.MultiplyPoint(corner));
    return box.ToRect();
}

}  // namespace engine
