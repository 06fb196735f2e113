#pragma once

#include <vector>

#include "engine/object/component.h"

namespace engine {

class Toggle;

// Makes the toggles that name it as their `group` exclusive: at most one of them is on (a row of tabs, a
// choice of one). Its members are the toggles of the loaded scenes, shown or hidden, whose group is this
// one. Unless `allowSwitchOff`, one of them is always on: when the group starts with none on, its first
// member (in hierarchy order) is turned on, and the one that is on cannot be turned off by itself.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The members, in hierarchy order.
    std::vector<Toggle*> Toggles() const;
    // The members that are on (one at most, unless a script wrote `isOn` past the group).
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    // Whether a member other than `toggle` is on.
    bool AnyOtherOn(const Toggle& toggle) const;
    // Turns every member but `toggle` off, each raising its change: `toggle` has just been turned on.
    void TurnOthersOff(const Toggle& toggle);

protected:
    // Mends the starting state: more than one on keeps the first; none on (switching off not allowed)
    // turns the first member on.
    void Start() override;
};

}  // namespace engine
