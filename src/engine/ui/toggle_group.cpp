/*
 * Keeps toggles exclusive without storing a member list: each query walks the loaded scenes again
 * and filters by group, so toggles that join or leave need no registration. Toggle::Set calls
 * AnyOtherOn before turning off and TurnOthersOff after turning on.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"
#include "engine/ui/toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> members;
    SceneManager::Current().ForEachScene([&](Scene& scene) {
        scene.ForEachRoot([&](GameObject& root) {
            for (Toggle* t : root.GetComponentsInChildren<Toggle>(true))
                if (t->group == this) members.push_back(t);
        });
    });
    return members;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Toggles();
    std::erase_if(on, [](const Toggle* t) { return !t->isOn; });
    return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    auto on = ActiveToggles();
    return std::any_of(on.begin(), on.end(), [&](const Toggle* t) { return t != &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& toggle) {
    // SetIsOn leads back into Toggle::Set with false, which does not call TurnOthersOff again, so
    // the recursion ends there.
    for (Toggle* t : ActiveToggles())
        if (t != &toggle) t->SetIsOn(false);
}

void ToggleGroup::Start() {
    auto on = ActiveToggles();
    if (!on.empty()) {
        // This toggle is already on, so it raises no change itself, but Set still goes on to turn
        // the others off.
        on.front()->SetIsOn(true);
        return;
    }
    if (allowSwitchOff) return;
    if (auto members = Toggles(); !members.empty()) members.front()->SetIsOn(true);
}

}  // namespace engine
