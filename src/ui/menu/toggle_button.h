#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "model/game_types.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// One on/off switch of the settings: shows its state, flips it on a press, and saves it at once under the
// setting's key (1 on, 0 off; a missing key reads as on). Music and sound also switch the sound manager.
class ToggleButton : public engine::Component {
public:
    ToggleSettingType settingType = ToggleSettingType::Music;  // set in the scene
    engine::Ref<engine::GameObject> onState;                   // set in the scene
    engine::Ref<engine::GameObject> offState;                  // set in the scene
    engine::Ref<engine::Button> button;                        // the press that flips it; set in the scene
    bool state = true;
    std::string keyPlayerPref;

    // The saved key of a setting.
    static const std::string& KeyOf(ToggleSettingType type);

    void ChangeState();
    void UpdateUI();

protected:
    void Awake() override;

private:
    void SetupState();
    void DoTrigger();

    engine::Subscriptions subscriptions;
};

}  // namespace game
