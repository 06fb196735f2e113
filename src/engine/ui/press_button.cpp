/*
 * Guards both events with one held flag, changed before raising, so repeated calls raise nothing.
 */
#include "engine/ui/press_button.h"

namespace engine {

void PressButton::Press() {
    if (held || !interactable || !isActiveAndEnabled()) return;
    held = true;
    pressedEvent.Raise();
}

void PressButton::Release() {
    if (!held) return;
    held = false;
    releasedEvent.Raise();
}

}  // namespace engine
