/*
 * Counts unscaled time since the last press; a refused press leaves the count alone, so callers
 * can simply try again every frame.
 */
#include "sim/finger.h"

#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"

namespace game {

using namespace engine;

void Finger::Tick() { idle += Time::unscaledDeltaTime(); }

bool Finger::Press(Button* button) {
    if (!ready() || !button || !button->CanClick()) return false;
    button->PointerDown();
    button->PointerUp(true);
    idle = 0;
    return true;
}

bool Finger::Shown(const Component* component) {
    return component && component->gameObject().activeInHierarchy();
}

}  // namespace game
