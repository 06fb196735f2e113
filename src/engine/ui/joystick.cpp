/*
 * Turns pointer points and scripted pushes into one stick value. Both paths end in SetInput, which
 * also places the knob, so value and knob change together.
 */
#include "engine/ui/joystick.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Joystick::SetInput(float x, float y) {
    Vector2 push = std::isfinite(x) && std::isfinite(y) ? Vector2{x, y} : Vector2{};
    float length = push.magnitude();
    if (length > 1) push = push / length;
    // Tests the length from before the cut: (3, 4) has length 5 and was stored as (0.6, 0.8).
    if (length < deadZone) push = {};
    value = push;
    if (handle) handle->SetAnchoredPosition(value * RimRadius());
}

void Joystick::PointerDown(Vector2 localPoint) {
    dragging = true;
    PointerDrag(localPoint);
}

void Joystick::PointerDrag(Vector2 localPoint) {
    if (!dragging) return;
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    float rim = RimRadius();
    if (!rect || rim <= 0) return;
    // With a rim of 50, a point 25 right of the centre gives (0.5, 0).
    Vector2 push = (localPoint - rect->rect().center()) / rim;
    SetInput(push.x, push.y);
}

void Joystick::PointerUp() {
    dragging = false;
    SetInput(0, 0);
}

void Joystick::OnDisable() { PointerUp(); }

float Joystick::RimRadius() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return 0;
    Vector2 size = rect->rect().size();
    // A negative handleRange ends as 0, which PointerDrag ignores.
    return std::max(std::min(std::fabs(size.x), std::fabs(size.y)) / 2 * handleRange, 0.0f);
}

}  // namespace engine
