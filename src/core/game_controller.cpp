/*
 * Turns method calls into raises of the matching events, so that senders need not know who
 * listens. KillBoss, UpdateKeyTreasure and GetBoss change MainModel before they raise, so their
 * handlers already read the new state; the other methods only pass values on. Since handlers run
 * inside the raise, a call returns only after they have run.
 */
#include "core/game_controller.h"

#include <algorithm>

#include "model/main_model.h"
#include "model/saturating_add.h"

namespace game {

void GameController::Slide(float speedBoostValue) { slideEvent.Raise(speedBoostValue, true); }
// Raises the same event as Slide, so one handler sees both the start and the end of a boost and
// tells them apart by the flag.
void GameController::EndSlide() { slideEvent.Raise(0, false); }
void GameController::PlayerDead() { playerDeadEvent.Raise(); }
void GameController::Win() { winEvent.Raise(); }
void GameController::PointEaten(engine::GameObject& manaPoint) { manaPointEatenEvent.Raise(manaPoint); }
void GameController::ShowKillEff(int multiKillCount) { showKillEffEvent.Raise(multiKillCount); }
void GameController::UpdateMana(float fraction) { updateManaEvent.Raise(fraction); }
void GameController::UpdateFishScale(Fish& fish, engine::Vector2 targetScale) {
    updateFishScaleEvent.Raise(fish, targetScale);
}
void GameController::UpdatePlayerKill(int kills) { updatePlayerKillEvent.Raise(kills); }
void GameController::UpdatePoint(const std::string& fishName, int points) {
    updatePointEvent.Raise(fishName, points);
}
void GameController::SpawnEnemiesComplete() { spawnEnemiesCompleteEvent.Raise(); }
void GameController::Revive() { reviveEvent.Raise(); }
void GameController::Resume() { resumeEvent.Raise(); }
void GameController::UpdateCameraSize(float targetSize, float duration) {
    updateCameraSizeEvent.Raise(targetSize, duration);
}
void GameController::ShowPointEarn(int points, Fish& killed) { showPointEarnEvent.Raise(points, killed); }
void GameController::TutorialFirstTouch() { tutorialFirstTouch.Raise(); }
void GameController::TutorialStepComplete(int step) { tutorialStepCompleteEvent.Raise(step); }
void GameController::UpdateSessionTime(int remainingSeconds) {
    updateSessionTimeEvent.Raise(remainingSeconds);
}
void GameController::PlayerOnTop() { playerOnTopEvent.Raise(); }

void GameController::KillBoss() {
    // Counted before the raise, so a handler that reads bossKilledInSession finds this kill
    // included.
    MainModel::match.bossKilledInSession += 1;
    bossKilledEvent.Raise();
}

void GameController::BossComing() { bossComingEvent.Raise(); }
void GameController::SpawnBoss() { spawnBossEvent.Raise(); }
void GameController::GodLike() { godlikeEvent.Raise(); }
void GameController::InterstialHide() { interstitialHideEvent.Raise(); }
void GameController::X2Head() { x2HeadEvent.Raise(); }
void GameController::UpdateHighestRank() { updateHighestRankEvent.Raise(); }
void GameController::FishDead(Fish& fish) { fishDeadEvent.Raise(fish); }
void GameController::StopGame() { stopGameEvent.Raise(); }
void GameController::UpdatePlayerRank(Fish& fish, int rank) { updatePlayerRankEvent.Raise(fish, rank); }
void GameController::NoInterAds() { noInterAdsEvent.Raise(); }

void GameController::UpdateKeyTreasure(int value) {
    // The cap applies to the sum: 2 keys plus 1 give 3, while 3 plus 1 give 4, which is cut back
    // to 3. A negative value passes the cap untouched and lowers the count.
    MainModel::keyTreasure = std::min(SaturatingAdd(MainModel::keyTreasure, value), 3);
    // Must stay below the assignment, or the old count would be saved.
    MainModel::SaveAllInfor();
    // Handlers receive the requested change, not the applied one: at 3 keys a value of 1 is still
    // raised as 1 although the count stays at 3. A handler that needs the total has to read
    // MainModel::keyTreasure.
    updateKeyTreasureEvent.Raise(value);
}

void GameController::CloseTreasure() { closeTreasureEvent.Raise(); }
void GameController::OpenChestSkin(bool isFish, TreasureItem& item) {
    openChestSkinEvent.Raise(isFish, item);
}
void GameController::DisplayTreasureKey(bool justBroken) { displayTreasureKeyEvent.Raise(justBroken); }
void GameController::MoveKeyComplete() { keyMoveCompleteEvent.Raise(); }
void GameController::MaskMoveComplete(bool closed, const std::string& placement) {
    maskMoveCompleteEvent.Raise(closed, placement);
}
void GameController::CloseAdsWithoutReward() { hideAdsWithoutRewardEvent.Raise(); }
void GameController::UpdateMapProcess() { updateMapProcessEvent.Raise(); }
void GameController::ShowNotice() { showNotiEvent.Raise(); }

void GameController::GetBoss(int bossType) {
    // The model comes first because getBossEvent carries no boss type, so a handler can learn what
    // changed only from the model.
    MainModel::GetBoss(bossType);
    getBossEvent.Raise();
}

void GameController::CloseBossCollection() { closeBossCollectionEvent.Raise(); }
void GameController::TabToPlay() { tabToPlayEvent.Raise(); }
void GameController::ReachFinishLine() { reachFinishLineEvent.Raise(); }
void GameController::GetMinigameStartReward() { getMinigameStartLevelRewardEvent.Raise(); }

}  // namespace game
