/*
 * Turns the mouse into stick input and boost calls, once per frame. Update asks Aiming once and
 * uses the answer for both; the two flags remember what this component has started, so that it
 * ends only its own push and boost.
 */
#include "core/mouse_steering.h"

#include <algorithm>

#include "core/input_controller.h"
#include "engine/input/input.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/joystick.h"

using namespace engine;

namespace game {

namespace {
constexpr int LEFT_BUTTON = 0;
}

void MouseSteering::Update() {
    const bool aiming = Aiming();
    UpdateBoost(aiming);
    if (aiming)
        Steer();
    else if (steering)
        LetGo();
}

// Nothing stays pushed or boosting behind a switched-off controller.
void MouseSteering::OnDisable() {
    if (boosting && input) input->OnSpeedBoostExit();
    boosting = false;
    if (steering) LetGo();
}

bool MouseSteering::Aiming() const {
    if (Input::lastDevice() != InputDevice::Mouse || !joystick || joystick->isDragging()) return false;
    const Vector3 pointer = Input::mousePosition();
    return !EventSystem::Covers({pointer.x, pointer.y});
}

void MouseSteering::Steer() {
    const Camera* camera = Camera::main();
    if (!camera || !fish) return;
    // Fish and pointer are compared in screen pixels.
    const Vector3 at = camera->WorldToScreenPoint(fish->position());
    const Vector3 pointer = Input::mousePosition();
    const Vector2 toPointer{pointer.x - at.x, pointer.y - at.y};
    // On a 1920 by 1080 view, 0.06 of the shorter side is 64.8 pixels.
    const float zone = deadZone * static_cast<float>(std::min(camera->pixelWidth(), camera->pixelHeight()));
    // Only the direction counts: a pointer 300 pixels right and 400 up pushes (0.6, 0.8), however
    // far away it is.
    const Vector2 push = toPointer.magnitude() > zone ? toPointer.normalized() : Vector2{};
    joystick->SetInput(push.x, push.y);
    steering = true;
}

// A press on the arena starts the boost; letting go (or losing the button to a lost focus) ends it, wherever
// the pointer is by then.
void MouseSteering::UpdateBoost(bool aiming) {
    // The release is tested without regard to aiming, while a start needs the press itself to fall
    // on the arena; a button already held when the pointer arrives there starts nothing.
    if (boosting && !Input::GetMouseButton(LEFT_BUTTON)) {
        boosting = false;
        if (input) input->OnSpeedBoostExit();
    } else if (!boosting && aiming && Input::GetMouseButtonDown(LEFT_BUTTON)) {
        boosting = true;
        if (input) input->OnSpeedBoostEnter();
    }
}

void MouseSteering::LetGo() {
    steering = false;
    if (joystick && Input::lastDevice() == InputDevice::Mouse && !joystick->isDragging())
        joystick->SetInput(0, 0);
}

}  // namespace game
