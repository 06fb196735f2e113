#pragma once

#include "engine/math/color.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

class RectTransform;

// A picture of the UI canvas stretched over its object's RectTransform and multiplied by `color`; without
// a sprite it is a plain rectangle of that colour. A Filled image shows only `fillAmount` of itself (bars,
// countdown rings). A Sliced image has its sprite drawn at the rectangle's own size instead of stretched,
// so rounded corners and borders keep their shape on a rectangle of any size (panels, buttons).
class Image : public Renderable {
public:
    enum class Type { Simple, Filled, Sliced };
    // Horizontal fills from the left edge; Radial fills clockwise around the centre from the top.
    enum class FillMethod { Horizontal, Radial };

    Color color = Color::white();
    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // A pointer pressed on the image stops at it: the control it belongs to (a button, the stick) gets the
    // press, and nothing drawn under it does (a popup's dimmer keeps taps off the match).
    bool raycastTarget = true;

    Image() : Renderable(Role::Ui) {}

    // Shown fraction of a Filled image, in [0, 1].
    float fillAmount() const { return fill; }
    // Sets the shown fraction, clamped into [0, 1]; NaN counts as 0.
    void SetFillAmount(float value);

    // Makes the rectangle exactly the sprite's size in pixels; a stretched rectangle stops stretching (its
    // anchors close on anchorMin). Ignored without a sprite or a rectangle.
    void SetNativeSize();
    // The rectangle the image covers; null when the object was not made as a UI object.
    RectTransform* rectTransform() const;

protected:
    void Render(RenderContext& context) override;

private:
    float fill = 1;
};

}  // namespace engine
