#pragma once

#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/ui/button.h"

namespace engine {

class GameObject;
class ToggleGroup;

// An on/off switch of the UI canvas (a settings switch, a shop tab). It is a Button: pointers, Enter,
// Space and A click it through the event system and the popup's focus exactly as they click buttons, with
// the same press, disabled and focus looks. A click flips it; `graphic` (the checkmark, the lit tab) is
// shown while it is on. In a `group` at most one toggle is on: turning one on turns the others off, and
// unless the group allows switching off, the one that is on cannot be clicked off.
class Toggle : public Button {
public:
    // Read it freely; change it through SetIsOn or SetIsOnWithoutNotify, which keep the group and the look.
    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<GameObject> graphic;
    // Raised with the new value each time SetIsOn (or a click) changes it.
    Event<bool> onValueChanged;

    // Sets the value and raises onValueChanged when it changed. In a group, turning it on turns the others
    // off, which raise false before this one raises true; turning off the group's only toggle that is on is
    // refused unless the group allows switching off.
    void SetIsOn(bool value);
    // The same without raising onValueChanged here (the group's other toggles still report turning off):
    // for showing a stored state.
    void SetIsOnWithoutNotify(bool value);

protected:
    void Activate() override;
    void Start() override;
    void Update() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();
};

}  // namespace engine
