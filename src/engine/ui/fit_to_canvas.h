#pragma once

#include "engine/object/component.h"

namespace engine {

class RectTransform;

// Shrinks a UI element evenly until it fits inside the room its parent gives it (the canvas, or the part of
// it the parent covers) with `margin` canvas units to spare at its sides and `marginY` above and below (at
// least `margin`); never grows it past its own size (a wide popup on a phone held upright). Checked every
// frame while it shows, so it follows the window's shape.
class FitToCanvas : public Component {
public:
    float margin = 48;
    float marginY = 0;

protected:
    void LateUpdate() override;
    // The parent's room, with the canvas above brought to the window's size first; null without a parent.
    RectTransform* Room();
};

}  // namespace engine
