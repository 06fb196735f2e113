#include "ui/match/popup_revive.h"

#include <string>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"

namespace game {

using namespace engine;
using K = GameConstant;

void PopupRevive::Awake() {
    if (reviveButton) subscriptions.Add(reviveButton->onClick, [this] { ReviveOnClick(); });
}

// Every opening is a fresh offer, so a second death in the match starts again from reviveTime.
void PopupRevive::OnEnable() {
    remainingTime = MainModel::reviveTime;
    MainModel::match.noRevive = false;
    if (countdownRoutine.running()) StopCoroutine(countdownRoutine);
    countdownRoutine = StartCoroutine(CountDown());
}

Routine PopupRevive::CountDown() {
    drain.Kill();
    if (Image* ring = countdownImage.get()) {
        ring->SetFillAmount(1);
        Ref<Image> target = ring;
        drain = Tween::To([target] { return target ? target->fillAmount() : 0.0f; },
                          [target](float v) {
                              if (target) target->SetFillAmount(v);
                          },
                          0, static_cast<float>(MainModel::reviveTime))
                    .SetEase(Ease::Linear)
                    .SetLink(gameObject());
    }
    while (remainingTime > 0) {
        if (timerText) timerText->text = std::to_string(remainingTime);
        co_await WaitForSeconds(1);
        SoundManager::PlaySound(K::AUDIO_REVIVE_COUNTDOWN);
        --remainingTime;
    }
    Expire();
}

void PopupRevive::Expire() {
    MainModel::match.noRevive = true;
    GameController::PlayerDead();
    gameObject().SetActive(false);
}

// The in-match music comes back with the revive itself (the HUD restarts it), not with the press: the ad
// may not be there, or be closed before it pays.
void PopupRevive::ReviveOnClick() {
    SoundManager::PlaySound(K::AUDIO_UI_CLICK);
    if (countdownRoutine.running()) StopCoroutine(countdownRoutine);
    drain.Kill();
    if (!MainModel::hasAds) {
        GameController::Revive();
    } else if (!AdsManager::ShowVideoReward(K::REWARD_REVIVE)) {
        MainModel::match.noRevive = true;
        GameController::PlayerDead();
    }
    gameObject().SetActive(false);
}

}  // namespace game
