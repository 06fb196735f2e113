/*
 * Keeps one saved on/off setting and its two pictures in step. On waking, the setting's type picks
 * the key, the key gives the state, and the state decides which object is active; a press flips
 * the state, saves it, then redraws.
 */
#include "ui/menu/toggle_button.h"

#include "engine/object/game_object.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "model/game_constant.h"
#include "services/sound_manager.h"

namespace game {

using namespace engine;

const std::string& ToggleButton::KeyOf(ToggleSettingType type) {
    switch (type) {
        case ToggleSettingType::Music:
            return GameConstant::PLAYER_PREF_MUSIC;
        case ToggleSettingType::Sound:
            return GameConstant::PLAYER_PREF_SOUND;
        case ToggleSettingType::Haptic:
            return GameConstant::PLAYER_PREF_HAPTIC;
        case ToggleSettingType::Dynamic_Rush:
            return GameConstant::PLAYER_PREF_DYNAMIC_RUSH;
        case ToggleSettingType::Dynamic_Controller:
            return GameConstant::PLAYER_PREF_DYNAMIC_CONTROLLER;
    }
    // A value outside the enumerators falls back to the music key.
    return GameConstant::PLAYER_PREF_MUSIC;
}

void ToggleButton::Awake() {
    if (button) subscriptions.Add(button->onClick, [this] { ChangeState(); });
    SetupState();
    UpdateUI();
}

void ToggleButton::SetupState() {
    keyPlayerPref = KeyOf(settingType);
    // Only a stored 1 counts as on, so a stored 2 would read as off.
    state = PlayerPrefs::GetInt(keyPlayerPref, 1) == 1;
}

void ToggleButton::UpdateUI() {
    if (onState) onState->SetActive(state);
    if (offState) offState->SetActive(!state);
}

void ToggleButton::ChangeState() {
    DoTrigger();
    UpdateUI();
}

void ToggleButton::DoTrigger() {
    // The flip comes first because the save and both mutes read the new state: going off stores 0
    // and passes true as the mute flag.
    state = !state;
    PlayerPrefs::SetInt(keyPlayerPref, state ? 1 : 0);
    PlayerPrefs::Save();
    if (settingType == ToggleSettingType::Sound) SoundManager::MuteSound(!state, true);
    if (settingType == ToggleSettingType::Music) SoundManager::MuteMusic(!state, true);
}

}  // namespace game
