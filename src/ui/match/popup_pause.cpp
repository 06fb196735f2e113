#include "ui/match/popup_pause.h"

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "services/sound_manager.h"
#include "ui/match/popup_motion.h"

namespace game {

using namespace engine;

// Continue is also the popup's back action (Escape or P, the pad's B or Start).
void PopupPause::Awake() {
    myRT = dynamic_cast<RectTransform*>(&transform());
    if (continueButton) subscriptions.Add(continueButton->onClick, [this] { CloseOnClick(); });
    if (quitButton) subscriptions.Add(quitButton->onClick, [this] { QuitOnClick(); });
    if (auto* focus = gameObject().GetComponent<FocusGroup>())
        subscriptions.Add(focus->backEvent, [this] { CloseOnClick(); });
}

void PopupPause::OnEnable() {
    if (!myRT) return;
    PopupMotion::PopIn(*myRT);
}

void PopupPause::CloseOnClick() { GameController::Resume(); }

void PopupPause::QuitOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    MainModel::targetPopup = PopupType::None;
    // What the match started with is spent: its boosters and the bonus race's growth.
    MainModel::gotBoost.clear();
    MainModel::playerMBonusScale = 0;
    SceneManager::LoadScene(quitScene);
}

}  // namespace game
