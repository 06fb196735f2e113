/*
 * Funnels clicks and script calls through Set, which settles the group's rule first, then the
 * value and the look, and raises the event last.
 */
#include "engine/ui/toggle.h"

#include "engine/object/game_object.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* in = group.get();
    if (in && !value && isOn && !in->allowSwitchOff && !in->AnyOtherOn(*this)) value = true;
    const bool changed = value != isOn;
    isOn = value;
    ShowGraphic();
    // isOn must already be true here: the others turn off through Set, whose AnyOtherOn check
    // refuses unless it finds this toggle on.
    if (in && value) in->TurnOthersOff(*this);
    if (changed && notify) onValueChanged.Raise(isOn);
}

void Toggle::Activate() { SetIsOn(!isOn); }

void Toggle::Start() { ShowGraphic(); }

// A script may have written `isOn` directly; the look follows it.
void Toggle::Update() {
    Button::Update();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic && graphic->activeSelf() != isOn) graphic->SetActive(isOn);
}

}  // namespace engine
