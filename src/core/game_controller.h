/*
 * Declares a set of static events together with the static methods that raise them, slideEvent
 * being shared by two methods. Subscribers attach to the public event members directly, while
 * senders should go through the methods, because some of these also update the model before the
 * raise. The events are static and so outlive a scene: a subscriber has to drop its subscriptions
 * when it is destroyed, or a later raise would call into a dead object.
 */
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/object/event.h"

namespace engine {
class GameObject;
}

namespace game {

// References are all this header needs of these types, so including the hub does not pull in the
// fish or treasure headers.
class Fish;
class TreasureItem;

// The match hub: every notification of a match goes through one of these events. Handlers are called
// synchronously, in subscription order, with the list as it was when the raise began. Static only.
class GameController {
public:
    GameController() = delete;

    // Shortens the member declarations below; the arguments are the parameter types a handler is
    // called with.
    template <class... Args>
    using Event = engine::Event<Args...>;

    // The flag is true when a boost starts and false when it ends; the end carries a boost of 0.
    static inline Event<float, bool> slideEvent;
    static inline Event<> playerDeadEvent;
    static inline Event<> winEvent;
    // GameplayManager answers by moving this same object to a new place and activating it again,
    // so the object is reused and not destroyed.
    static inline Event<engine::GameObject&> manaPointEatenEvent;
    static inline Event<int> showKillEffEvent;
    static inline Event<float> updateManaEvent;
    static inline Event<Fish&, engine::Vector2> updateFishScaleEvent;
    static inline Event<int> updatePlayerKillEvent;
    // The name is a reference that is sure to be valid only during the raise; a handler that keeps
    // it must copy it.
    static inline Event<const std::string&, int> updatePointEvent;
    static inline Event<> spawnEnemiesCompleteEvent;
    static inline Event<> reviveEvent;
    static inline Event<> resumeEvent;
    static inline Event<float, float> updateCameraSizeEvent;
    static inline Event<int, Fish&> showPointEarnEvent;
    static inline Event<> tutorialFirstTouch;
    // Steps with an effect in the match code: 0 shows the player's fish, 2 unlocks the boost, 3
    // reports the first boost and 6 starts the match.
    static inline Event<int> tutorialStepCompleteEvent;
    // Carries the full length once at the start and then one second less per tick: a 90 second
    // match raises 90, then 89, and so on down to 0.
    static inline Event<int> updateSessionTimeEvent;
    // GameplayManager checks its own flags on each raise, so repeated raises start neither a
    // second cage routine nor another boss while one is out.
    static inline Event<> playerOnTopEvent;
    static inline Event<> bossKilledEvent;
    // Only announces the boss; GameplayManager creates it when spawnBossEvent is raised.
    static inline Event<> bossComingEvent;
    static inline Event<> spawnBossEvent;
    static inline Event<> godlikeEvent;
    static inline Event<> interstitialHideEvent;
    static inline Event<> x2HeadEvent;
    static inline Event<> updateHighestRankEvent;
    static inline Event<Fish&> fishDeadEvent;
    // GameplayManager destroys the fish container on this event, so references to fish inside it
    // must not be used afterwards.
    static inline Event<> stopGameEvent;
    static inline Event<Fish&, int> updatePlayerRankEvent;
    static inline Event<> noInterAdsEvent;
    // Carries the change and not the total; a positive value stops GameplayManager from spawning
    // more keys in this match.
    static inline Event<int> updateKeyTreasureEvent;
    static inline Event<> closeTreasureEvent;
    static inline Event<bool, TreasureItem&> openChestSkinEvent;
    // True when the bubble bursts, false once the burst animation has played.
    static inline Event<bool> displayTreasureKeyEvent;
    static inline Event<> keyMoveCompleteEvent;
    static inline Event<bool, const std::string&> maskMoveCompleteEvent;
    static inline Event<> hideAdsWithoutRewardEvent;
    static inline Event<> updateMapProcessEvent;
    static inline Event<> showNotiEvent;
    static inline Event<> getBossEvent;
    static inline Event<> closeBossCollectionEvent;
    static inline Event<> tabToPlayEvent;
    static inline Event<> reachFinishLineEvent;
    static inline Event<> getMinigameStartLevelRewardEvent;

    // Raises slideEvent(speedBoostValue, true) / slideEvent(0, false).
    static void Slide(float speedBoostValue);
    static void EndSlide();
    static void PlayerDead();
    static void Win();
    static void PointEaten(engine::GameObject& manaPoint);
    static void ShowKillEff(int multiKillCount);
    static void UpdateMana(float fraction);
    static void UpdateFishScale(Fish& fish, engine::Vector2 targetScale);
    static void UpdatePlayerKill(int kills);
    static void UpdatePoint(const std::string& fishName, int points);
    static void SpawnEnemiesComplete();
    static void Revive();
    static void Resume();
    static void UpdateCameraSize(float targetSize, float duration);
    static void ShowPointEarn(int points, Fish& killed);
    static void TutorialFirstTouch();
    static void TutorialStepComplete(int step);
    static void UpdateSessionTime(int remainingSeconds);
    static void PlayerOnTop();
    // Counts the boss in the match's kills, then raises bossKilledEvent.
    static void KillBoss();
    static void BossComing();
    static void SpawnBoss();
    static void GodLike();
    static void InterstialHide();
    static void X2Head();
    static void UpdateHighestRank();
    static void FishDead(Fish& fish);
    static void StopGame();
    static void UpdatePlayerRank(Fish& fish, int rank);
    static void NoInterAds();
    // Adds the delta to the held keys (capped at 3, no lower bound), saves, then raises the unchanged delta.
    static void UpdateKeyTreasure(int value);
    static void CloseTreasure();
    static void OpenChestSkin(bool isFish, TreasureItem& item);
    static void DisplayTreasureKey(bool justBroken);
    static void MoveKeyComplete();
    static void MaskMoveComplete(bool closed, const std::string& placement);
    static void CloseAdsWithoutReward();
    static void UpdateMapProcess();
    static void ShowNotice();
    // Adds the boss to the collection (and saves), then raises getBossEvent.
    static void GetBoss(int bossType);
    static void CloseBossCollection();
    static void TabToPlay();
    static void ReachFinishLine();
    static void GetMinigameStartReward();
};

}  // namespace game
