#pragma once

#include <functional>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/prefab.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/object/transform.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "modes/finish_line.h"
#include "modes/m_start_manager.h"
#include "modes/m_start_reward.h"
#include "modes/player_m_bonus.h"
#include "scenes/arena_scene.h"
#include "scenes/arena_values.h"
#include "scenes/bonus_race_scene.h"
#include "scenes/game_start.h"
#include "scenes/prefabs/prefab_layer.h"
#include "support/game_boot.h"

namespace test {

// The bonus race as the game builds it, booted by the game's start-up, with the arena it leads to replaced
// by an empty scene that counts how often it is built. Base is the fixture the race test needs beneath it
// (an engine, or the ad network's fixture).
template <class Base>
class RaceFixture : public Base {
protected:
    RaceFixture() {
        game::GameStart::Boot(HeadlessStart(11));
        engine::SceneManager::Register(game::ArenaScene::BUILD_INDEX, "CountedArena",
                                       [this](engine::Scene&) { ++arenaBuilds; });
    }
    ~RaceFixture() override {
        game::ArenaScene::Register(game::ArenaValues::Load());  // the counter goes with this test
        game::MainModel::playerMBonusScale = 0;
        game::MainModel::gotBoost.clear();
        game::MainModel::interStartCondition = interStartCondition;
        game::MainModel::hasAds = hasAds;
    }

    // Builds the race; it starts on the next frame, so its reward templates may still be changed.
    void LoadRace() { this->eng->sceneManager.LoadSceneNow(game::BonusRaceScene::BUILD_INDEX); }
    // Counts every group the race spawns from now on.
    void CountSpawns() {
        for (engine::Prefab& prefab : Race()->rewardPrefabs)
            prefab = [inner = prefab, this](engine::Scene& scene) -> engine::GameObject& {
                ++spawned;
                return inner(scene);
            };
    }

    template <class T>
    T* Find() {
        auto found = engine::SceneManager::GetActiveScene().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    game::MStartManager* Race() { return Find<game::MStartManager>(); }
    game::PlayerMBonus* Fish() { return Find<game::PlayerMBonus>(); }
    game::FinishLine* Line() { return Find<game::FinishLine>(); }
    void Seconds(float s) { this->Frames(static_cast<int>(s * 60 + 0.5f)); }

    // The play tap, as the play button gives it.
    void Tap() { Race()->OnTabClick(); }
    // The race fish a little way before the finish line: it crosses it within a few frames.
    void NearTheFinish() {
        engine::Transform& fish = Fish()->transform();
        fish.SetPosition({Line()->transform().position().x - 150, 0, 0});
    }
    // Rewards of the given kind still waiting to be eaten.
    std::vector<game::MStartReward*> Rewards(game::MStartRewardType kind) {
        std::vector<game::MStartReward*> out;
        for (game::MStartReward* r :
             engine::SceneManager::GetActiveScene().FindObjectsOfType<game::MStartReward>())
            if (r->myType == kind && r->myCollider && r->myCollider->enabled()) out.push_back(r);
        return out;
    }

    // A fish of the sea that is not the player's race fish, on the race fish's layer, out of the way.
    engine::GameObject& Stranger() {
        engine::GameObject& other = engine::SceneManager::GetActiveScene().CreateGameObject("stranger");
        other.SetLayer(game::PrefabLayer::Named(game::GameConstant::LAYER_FISH));
        other.AddComponent<engine::CircleCollider2D>().radius = 80;
        other.transform().SetPosition({0, 2000, 0});
        return other;
    }

    int arenaBuilds = 0;
    int spawned = 0;

private:
    std::int64_t interStartCondition = game::MainModel::interStartCondition;
    bool hasAds = game::MainModel::hasAds;
};

}  // namespace test
