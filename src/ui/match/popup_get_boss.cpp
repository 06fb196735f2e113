#include "ui/match/popup_get_boss.h"

#include <string>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "ui/match/boss_collection.h"
#include "ui/match/popup_motion.h"

namespace game {

using namespace engine;

namespace {
constexpr float CLOSE_AFTER = 2;
constexpr float LIGHT_TURN_SECONDS = 8;  // one slow full turn, for ever
}  // namespace

void PopupGetBoss::Awake() {
    subscriptions.Add(GameController::getBossEvent, [this] { OnGetBoss(); });
    if (getButton) subscriptions.Add(getButton->onClick, [this] { GetOnClick(); });
    if (closeButton)
        if (auto* close = closeButton->GetComponent<Button>())
            subscriptions.Add(close->onClick, [this] { CloseOnClick(); });
}

void PopupGetBoss::OnEnable() {
    SetButtonsLocked(false);
    if (closeButton) closeButton->SetActive(false);
    PopupMotion::PopIn(transform());
    TurnLight();
    StartCoroutine(ShowBoss());
}

void PopupGetBoss::OnDisable() { lightTurn.Kill(); }

// Each opening turns the light afresh: the turn of an earlier opening is killed first, so two never pile up.
void PopupGetBoss::TurnLight() {
    lightTurn.Kill();
    if (!light) return;
    light->SetLocalRotation(0);
    lightTurn = Tween::Rotate(*light, -360, LIGHT_TURN_SECONDS)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Restart)
                    .SetUpdate(true);
}

// The claim is open at once; closing only after a moment, so the offer is seen.
Routine PopupGetBoss::ShowBoss() {
    if (bossSkeleton) GameExtension::SetSkin(*bossSkeleton, std::to_string(MainModel::match.bossJustGet));
    co_await WaitForSeconds(CLOSE_AFTER);
    if (closeButton) closeButton->SetActive(true);
}

// The ad is asked for even with ads switched off: a boss is always earned. While its ad is up the claim
// is locked (a second press would start a second ad); an ad that was not ready leaves it open to try again.
void PopupGetBoss::GetOnClick() {
    if (decided) return;
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    if (AdsManager::ShowVideoReward(GameConstant::REWARD_GET_BOSS, MainModel::match.bossJustGet) && getButton)
        getButton->interactable = false;
}

void PopupGetBoss::CloseOnClick() {
    if (decided) return;
    SetButtonsLocked(true);
    PopupMotion::PopOut(transform(), [] { GameController::CloseBossCollection(); });
}

// Claimed or closed, the offer is decided: neither button answers while it shrinks away.
void PopupGetBoss::SetButtonsLocked(bool locked) {
    decided = locked;
    if (getButton) getButton->interactable = !locked;
    if (Button* close = closeButton ? closeButton->GetComponent<Button>() : nullptr)
        close->interactable = !locked;
}

void PopupGetBoss::OnGetBoss() {
    if (!gameObject().activeInHierarchy() || decided) return;
    SetButtonsLocked(true);
    PopupMotion::PopOut(transform(), [this] {
        if (bossCollection) bossCollection->ShowCollection();
    });
}

}  // namespace game
