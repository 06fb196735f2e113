/*
 * Draws an image over its rectangle in one of four ways: a sliced sprite, a partial fill, a
 * stretched sprite or a flat rectangle. Render picks the way and sets the painter to the
 * rectangle's local space, and the helpers above it do the drawing there.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/object/rect_transform.h"
#include "engine/render/painter.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_art.h"
#include "engine/ui/image_fill.h"

namespace engine {

namespace {

// Draws a named picture stretched over `box` of the painter's current space.
void PaintInBox(Painter& painter, const Sprite& sprite, const Rect& box, Color tint) {
    // The scale below divides by the sprite's size.
    if (sprite.size.x == 0 || sprite.size.y == 0) return;
    painter.Save();
    painter.Translate(box.min());
    painter.Scale({box.width / sprite.size.x, box.height / sprite.size.y});
    SpriteArt::Paint(painter, sprite, tint);
    painter.Restore();
}

// The shown part of a Filled image below 1 over `box`: cut out of its sprite, or a flat shape without one.
void PaintFill(Painter& painter, const Image& image, const Rect& box) {
    std::array<FillPiece, 2> pieces;
    std::size_t count = FillPieces(box, image.fillMethod, image.fillAmount(), pieces);
    for (std::size_t i = 0; i < count; ++i) {
        if (!image.sprite) {
            painter.FillConvex(pieces[i].outline(), image.color);
            continue;
        }
        // The whole sprite is laid over the full box and only clipped, so a half-filled bar shows
        // half of the picture, not a squeezed one.
        painter.SetConvexClip(pieces[i].outline());
        PaintInBox(painter, *image.sprite, box, image.color);
        painter.ClearConvexClip();
    }
}

}  // namespace

// NaN is tested first because clamp would let it through.
void Image::SetFillAmount(float value) { fill = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    // With the anchors closed there is no stretched span left for the size to add to.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite->size);
}

RectTransform* Image::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Image::Render(RenderContext& context) {
    RectTransform* rect = rectTransform();
    if (!rect || color.a <= 0) return;
    const Rect box = rect->rect();
    // The fill counts for Filled images only; the other types are drawn whole whatever it holds.
    const float amount = type == Type::Filled ? fill : 1;
    if (box.width == 0 || box.height == 0 || amount <= 0) return;
    Painter& painter = context.BeginUi(rect->localToWorldMatrix());
    if (sprite && type == Type::Sliced) {
        // The sprite takes the box's own size, so PaintInBox scales it by 1 and the picture is
        // laid out for that size.
        Sprite& sliced = context.scratchSprite();
        sliced.name = sprite->name;
        sliced.size = {box.width, box.height};
        PaintInBox(painter, sliced, box, color);
    } else if (amount < 1) {
        PaintFill(painter, *this, box);
    } else if (sprite) {
        PaintInBox(painter, *sprite, box, color);
    } else {
        painter.FillRect(box, color);
    }
}

}  // namespace engine
