/*
 * Scales the alpha of all child images by one shared factor, which touch or a held control resets
 * to 1 and play on another device lowers after a delay.
 */
#include "ui/match/controls_fade.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/press_button.h"

namespace game {

using namespace engine;

namespace {

bool PlayedWithoutTouch(InputDevice device) {
    return device != InputDevice::None && device != InputDevice::Touch;
}

}  // namespace

void ControlsFade::Start() {
    for (Image* image : gameObject().GetComponentsInChildren<Image>(true))
        images.push_back({image, image->color.a});
}

void ControlsFade::Update() {
    const InputDevice device = Input::lastDevice();
    // With no device reported and nothing held, neither branch runs and the fade stays where it
    // is.
    if (device == InputDevice::Touch || Held()) {
        untouchedSeconds = 0;
        shown = 1;
    } else if (PlayedWithoutTouch(device)) {
        const float dt = Time::unscaledDeltaTime();
        untouchedSeconds += dt;
        // At the default 0.5 s duration, a 0.1 s frame takes off 0.2, so the fade ends in about
        // five frames.
        if (untouchedSeconds >= fadeDelay)
            shown = fadeDuration > 0 ? std::max(shown - dt / fadeDuration, 0.0f) : 0;
    }
    Apply();
}

bool ControlsFade::Held() const {
    return (joystick && joystick->isDragging()) || (button && button->isPressed());
}

void ControlsFade::Apply() {
    // Multiplying the stored alpha, not the current one, keeps the fade from compounding each
    // frame.
    for (FadedImage& faded : images)
        if (faded.image) faded.image->color.a = faded.alpha * shown;
}

}  // namespace game
