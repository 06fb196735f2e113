#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/prefab.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Runs the bonus race: its music, the reward groups drifting right (one at x = 0 and one far behind at
// start, then one behind every 10 s until the play tap), the count of rewards eaten, and the end: at the
// finish line the transition mask closes, with the interstitial "inter_start" when the player ate at least
// MainModel::interStartCondition percent of the first group, and the arena is loaded once.
class MStartManager : public engine::Component {
public:
    static constexpr float FIRST_GROUP_X = 0;
    static constexpr float LATER_GROUP_X = -13000;
    static constexpr float DRIFT_END_X = 13000;
    static constexpr float FIRST_DRIFT_SECONDS = 20;  // 650 units per second, as every group
    static constexpr float LATER_DRIFT_SECONDS = 40;
    static constexpr float SPAWN_INTERVAL_SECONDS = 10;

    std::vector<engine::Prefab> rewardPrefabs;            // scene: reward groups, a row of rewards each
    engine::Ref<engine::Transform> rewards;               // the group spawned at x = 0
    engine::Ref<engine::Transform> objectLayer90;         // scene: parent of every group
    engine::Ref<engine::GameObject> buttonPlay;           // scene
    std::vector<engine::Ref<engine::Button>> tabButtons;  // scene: the buttons bound to OnTabClick
    int rewardAmount = 0;                                 // rewards in the first group
    int gotRewardAmount = 0;                              // rewards eaten, from any group
    engine::Coroutine spawnRoutine;
    int arenaScene = 3;  // scene: what the race leads to

    // Bound to the play button: hides it and raises GameController::TabToPlay.
    void OnTabClick();
    static void SetPlayerMBonusScale(float value);
    // Copies a group drawn from rewardPrefabs to (startPos, 0) and lets it drift to x = 13000, where it is
    // destroyed. Nothing without templates.
    void SpawnRewards(float startPos);
    // The rewards eaten as a percentage of the first group's size; 0 when that group was empty.
    float Percentage() const;
    // The interstitial the finish asks for: "inter_start" when the percentage meets the condition.
    std::string FinishAdName() const;
    bool arenaRequested() const { return loadingArena; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnEvery();
    void OnTabToPlay();
    void OnReachFinishLine();
    void OnMaskMoveComplete(bool shown, const std::string& adsName);
    void OnAdDone();
    // Loads the arena asynchronously, once, however many of the ends ask for it.
    void LoadArena();

    engine::Subscriptions subscriptions;
    bool finished = false;
    bool awaitingAd = false;
    bool loadingArena = false;
};

}  // namespace game
