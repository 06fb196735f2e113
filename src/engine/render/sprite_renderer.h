#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite at its object's transform, one sprite pixel to one local unit, multiplied by `color`.
// Without a sprite it draws nothing and has empty bounds.
class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    // Tint and opacity; alpha 0 is invisible (the fades of the game's effects tween it).
    Color color = Color::white();
    // Mirrors the picture about its pivot without touching the transform (bounds are unchanged).
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle in the object's local units, placed by its pivot; an empty Rect without sprite.
    Rect localBounds() const;
    // The world-space box around the sprite under the object's current transform; empty without sprite.
    Rect bounds() const;

protected:
    void Render(RenderContext& context) override;
};

}  // namespace engine
