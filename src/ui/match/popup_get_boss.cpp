#include "ui/match/popup_get_boss.h"

#include <string>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"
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
}  // namespace

void PopupGetBoss::Awake() {
    subscriptions.Add(GameController::getBossEvent, [this] { OnGetBoss(); });
    if (getButton) subscriptions.Add(getButton->onClick, [this] { GetOnClick(); });
    if (closeButton)
        if (auto* close = closeButton->GetComponent<Button>())
            subscriptions.Add(close->onClick, [this] { CloseOnClick(); });
}

void PopupGetBoss::OnEnable() {
    if (closeButton) closeButton->SetActive(false);
    PopupMotion::PopIn(transform());
    StartCoroutine(ShowBoss());
}

// The claim is open at once; closing only after a moment, so the offer is seen.
Routine PopupGetBoss::ShowBoss() {
    if (bossSkeleton) GameExtension::SetSkin(*bossSkeleton, std::to_string(MainModel::match.bossJustGet));
    co_await WaitForSeconds(CLOSE_AFTER);
    if (closeButton) closeButton->SetActive(true);
}

// The ad is asked for even with ads switched off: a boss is always earned.
void PopupGetBoss::GetOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    AdsManager::ShowVideoReward(GameConstant::REWARD_GET_BOSS, MainModel::match.bossJustGet);
}

void PopupGetBoss::CloseOnClick() {
    PopupMotion::PopOut(transform(), [] { GameController::CloseBossCollection(); });
}

void PopupGetBoss::OnGetBoss() {
    if (!gameObject().activeInHierarchy()) return;
    PopupMotion::PopOut(transform(), [this] {
        if (bossCollection) bossCollection->ShowCollection();
    });
}

}  // namespace game
