/*
 * Runs the bonus race from its opening rewards to the loading of the arena. Reward groups drift in
 * until play starts, and the share collected helps decide whether an interstitial is requested at
 * the end. From the finish on, control moves through events: finish line, closed mask, end of the
 * ad, scene load. The flags finished, awaitingAd and loadingArena keep these steps in order, so
 * repeated or stray events do not load the arena twice.
 */
#include "modes/m_start_manager.h"

#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"
#include "engine/object/transform.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"

namespace game {

using namespace engine;

void MStartManager::Start() {
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_BONUS_MODE, true, true);
    // One group starts at each position, so the routine below can wait a full interval before
    // adding another.
    SpawnRewards(FIRST_GROUP_X);
    SpawnRewards(LATER_GROUP_X);
    spawnRoutine = StartCoroutine(SpawnEvery());
    gotRewardAmount = 0;
    MainModel::playerMBonusScale = 0;
    for (const Ref<Button>& button : tabButtons)
        if (button) subscriptions.Add(button->onClick, [this] { OnTabClick(); });
    subscriptions.Add(GameController::tabToPlayEvent, [this] { OnTabToPlay(); });
    subscriptions.Add(GameController::getMinigameStartLevelRewardEvent, [this] { ++gotRewardAmount; });
    subscriptions.Add(GameController::reachFinishLineEvent, [this] { OnReachFinishLine(); });
    subscriptions.Add(GameController::maskMoveCompleteEvent,
                      [this](bool shown, const std::string& name) { OnMaskMoveComplete(shown, name); });
    // Either event may end the wait for an ad; OnAdDone ignores both unless awaitingAd is set.
    subscriptions.Add(GameController::interstitialHideEvent, [this] { OnAdDone(); });
    subscriptions.Add(GameController::noInterAdsEvent, [this] { OnAdDone(); });
}

void MStartManager::OnDestroy() { subscriptions.Clear(); }

Routine MStartManager::SpawnEvery() {
    for (;;) {
        co_await WaitForSeconds(SPAWN_INTERVAL_SECONDS);
        SpawnRewards(LATER_GROUP_X);
    }
}

void MStartManager::SpawnRewards(float startPos) {
    if (rewardPrefabs.empty()) return;
    const Prefab& prefab =
        rewardPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(rewardPrefabs.size())))];
    GameObject& group = Instantiate(prefab, Vector3{startPos, 0, 0}, 0, objectLayer90.get());
    // Exact float comparison works here because Start passes the very same constant. Only this
    // group sets rewardAmount, the total that Percentage divides by; later groups leave it alone.
    const bool first = startPos == FIRST_GROUP_X;
    if (first) {
        rewards = group.transform();
        rewardAmount = group.transform().childCount();
    }
    const Vector3 local = group.transform().localPosition();
    // The tween may outlast the group, so the completion callback holds a Ref and tests it before
    // destroying.
    Ref<GameObject> drifting = group;
    Tween::LocalMove(group.transform(), {DRIFT_END_X, local.y, local.z},
                     first ? FIRST_DRIFT_SECONDS : LATER_DRIFT_SECONDS)
        .SetEase(Ease::Linear)
        .OnComplete([drifting] {
            if (drifting) Destroy(*drifting);
        });
}

void MStartManager::OnTabClick() {
    if (buttonPlay) buttonPlay->SetActive(false);
    GameController::TabToPlay();
}

void MStartManager::OnTabToPlay() {
    if (spawnRoutine.running()) StopCoroutine(spawnRoutine);
    spawnRoutine = {};
}

void MStartManager::SetPlayerMBonusScale(float value) { MainModel::playerMBonusScale = value; }

// With 10 rewards in the first group and 6 collected this gives 60. An empty or unspawned group
// gives 0 instead of dividing by zero.
float MStartManager::Percentage() const {
    if (rewardAmount <= 0) return 0;
    return static_cast<float>(gotRewardAmount) / static_cast<float>(rewardAmount) * 100;
}

// An empty name means that no ad is wanted; OnMaskMoveComplete loads the arena directly when it
// receives one.
std::string MStartManager::FinishAdName() const {
    return Percentage() >= static_cast<float>(MainModel::interStartCondition) ? GameConstant::INTER_START
                                                                              : std::string();
}

void MStartManager::OnReachFinishLine() {
    if (finished) return;
    finished = true;
    MainController::ShowHideMask(true, FinishAdName());
}

// Only the mask closing at the finish leads on; an ad shown or closed before then (a developer's, an
// app-open one) ends nothing.
void MStartManager::OnMaskMoveComplete(bool shown, const std::string& adsName) {
    // Once an ad is awaited or the arena is loading, another mask event must not start a second ad
    // or load.
    if (!shown || !finished || awaitingAd || loadingArena) return;
    if (!MainModel::hasAds || adsName.empty()) {
        LoadArena();
        return;
    }
    // Set before the request, so that an ad event raised during the call already finds it true in
    // OnAdDone.
    awaitingAd = true;
    Ref<MStartManager> self = this;
    AdsManager::ShowInterstitial(GameConstant::INTER_START, [self] {
        // LoadArena goes first and clears awaitingAd, so a no-ad event that comes back through
        // OnAdDone has nothing left to do. NoInterAds is called even when this object is gone.
        if (self) self->LoadArena();
        GameController::NoInterAds();
    });
}

void MStartManager::OnAdDone() {
    if (awaitingAd) LoadArena();
}

void MStartManager::LoadArena() {
    // The ad callback and the ad events can both arrive here for the same ad; the first one wins.
    if (loadingArena) return;
    loadingArena = true;
    awaitingAd = false;
    SceneManager::LoadSceneAsync(arenaScene);
}

}  // namespace game
