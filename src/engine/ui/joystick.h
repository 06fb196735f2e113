#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/rect_transform.h"
#include "engine/object/ref.h"

namespace engine {

// An on-screen stick on a UI rectangle: its value is a point in the unit circle (x right, y up) read as
// Horizontal and Vertical in [-1, 1]. A pointer drives it (PointerDown / PointerDrag / PointerUp, in the
// rectangle's local units, the stick's rim being the smaller half-side times `handleRange`), and so can a
// script, the autopilot or the keyboard through SetInput. Released, or switched off, it reads (0, 0).
class Joystick : public Component {
public:
    // How far the knob travels, as a fraction of the rectangle's smaller half-side.
    float handleRange = 1;
    // Pushes shorter than this fraction of a full push read as (0, 0).
    float deadZone = 0;
    // The knob, moved to show the value (anchored position = value x rim radius); may be absent.
    Ref<RectTransform> handle;

    float Horizontal() const { return value.x; }
    float Vertical() const { return value.y; }
    Vector2 Direction() const { return value; }

    // Pushes the stick toward (x, y): longer pushes are cut to the unit circle, non-finite ones read as none.
    void SetInput(float x, float y);
    // A pointer pressed, moved or lifted; a drag without a press first is ignored.
    void PointerDown(Vector2 localPoint);
    void PointerDrag(Vector2 localPoint);
    void PointerUp();
    bool isDragging() const { return dragging; }

protected:
    void OnDisable() override;

private:
    // The rim's radius in the rectangle's local units; 0 without a rectangle.
    float RimRadius() const;

    Vector2 value;
    bool dragging = false;
};

}  // namespace engine
