/*
 * Lets the player trade the sides of the two controls, with MainModel::swapController as the
 * shared state. Swap flips it, saves it and moves the icons, and each opening places the icons
 * from it again. Since every swap is saved on the spot, confirming only plays the click and
 * closes.
 */
#include "ui/menu/popup_setting.h"

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "services/sound_manager.h"

namespace game {

using namespace engine;

// Confirm is also the popup's back action (Escape, the pad's B).
void PopupSetting::Awake() {
    if (swapButton) subscriptions.Add(swapButton->onClick, [this] { Swap(); });
    if (confirmButton) subscriptions.Add(confirmButton->onClick, [this] { ConfirmOnClick(); });
    if (auto* focus = gameObject().GetComponent<FocusGroup>())
        subscriptions.Add(focus->backEvent, [this] { ConfirmOnClick(); });
}

void PopupSetting::OnEnable() { UpdateIconPos(); }

void PopupSetting::UpdateIconPos() {
    // The icons mirror each other around x = 0: with 250, the joystick sits at -250 and the speed
    // button at 250, and the other way round when swapped.
    const float joystickX = MainModel::swapController ? controllerXPos : -controllerXPos;
    if (iconJoystick) iconJoystick->SetAnchoredPosition({joystickX, 0});
    if (iconSpeed) iconSpeed->SetAnchoredPosition({-joystickX, 0});
}

void PopupSetting::Swap() {
    // Flipped first, because both the branch below and UpdateIconPos read the new value.
    MainModel::swapController = !MainModel::swapController;
    if (MainModel::swapController)
        PlayerPrefController::SetSwapController();
    else
        PlayerPrefController::DeleteSwapController();
    PlayerPrefs::Save();
    UpdateIconPos();
}

void PopupSetting::ConfirmOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    MainController::ClosePopup(PopupType::Setting);
}

}  // namespace game
