/*
 * Boots the headless game with a fetched configuration and follows two matches from race to arena
 * to results. The fixture's constructor writes the configuration file, boots, and steps frames
 * until the fetched values are applied, so the test body can rely on them. The race hands its
 * winnings to the arena through static fields of MainModel, and the test copies them on arrival,
 * before the results clear them. Those statics outlive a test, so the destructor puts them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/fish.h"
#include "core/gameplay_manager.h"
#include "engine/input/input.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/ui/button.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "scenes/arena_scene.h"
#include "scenes/arena_values.h"
#include "scenes/bonus_race_scene.h"
#include "scenes/menu_scene.h"
#include "sim/race_pilot.h"
#include "support/engine_fixture.h"
#include "support/event_capture.h"
#include "support/game_boot.h"
#include "support/results_exit.h"
#include "ui/match/ingame_canvas.h"
#include "ui/menu/main_canvas.h"

using namespace engine;
using game::MainModel;

namespace {

constexpr int SHORT_MATCH = 3;  // seconds

// The game as its window starts it, with the operator's remote configuration asking for the bonus race
// before every match ("MINI_GAME_DURATION": 0).
class BonusRaceFlowTest : public test::EngineTest {
protected:
    BonusRaceFlowTest() : remote("race-remote") {
        test::ScratchDir::Write(remote / "remote_config.json", R"({"MINI_GAME_DURATION": 0})");
        game::StartOptions start = test::HeadlessStart(21);
        start.remoteFetch = true;
        start.remoteConfig = (remote / "remote_config.json").string();
        test::BootToFirstScene(*eng, start);
        // Each pass steps a frame and also sleeps 2 ms, which gives the fetch wall-clock time as
        // well as frames. The limit of 2000 passes turns a fetch that never lands into a failed
        // assertion instead of a hang. s_api is tested first because it may still be null.
        for (int i = 0; i < 2000 && !(game::RemoteConfig::s_api && game::RemoteConfig::s_api->applied());
             ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~BonusRaceFlowTest() override {
        Input::ResetInputAxes();
        MainModel::minigameDuration = minigameDuration;
        MainModel::playTime = 0;
        MainModel::playerMBonusScale = 0;
        MainModel::gotBoost.clear();
    }

    // Counts 60 frames to a second, so 5 seconds is at most 300 frames; nothing is stepped when
    // the scene is already the wanted one.
    bool WaitForScene(int buildIndex, int seconds) {
        for (int frame = 0; frame < seconds * 60 && scene().buildIndex() != buildIndex; ++frame) Frames(1);
        return scene().buildIndex() == buildIndex;
    }
    game::Fish* PlayersFish() {
        for (game::Fish* fish : scene().FindObjectsOfType<game::Fish>())
            if (fish->isPlayer) return fish;
        return nullptr;
    }

    test::ScratchDir remote;
    // This initializer runs before the constructor body boots the game, so it holds the value from
    // before the remote 0 arrives, for the destructor to restore.
    std::int64_t minigameDuration = MainModel::minigameDuration;
};

// Two matches in a row: each time the lobby leads to the race, the race (played through its controls by
// the pilot) leads to the arena, and the match starts with the race's growth and boosters; its results
// spend them.
TEST_F(BonusRaceFlowTest, EveryMatchStartsWithARaceWhoseWinningsCarryIntoIt) {
    ASSERT_EQ(MainModel::minigameDuration, 0) << "the remote value is in";
    ASSERT_TRUE(WaitForScene(game::MenuScene::BUILD_INDEX, 5));
    Frames(2);
    auto menus = scene().FindObjectsOfType<game::MainCanvas>();
    ASSERT_EQ(menus.size(), 1u);
    menus.front()->playButton->Click();
    const float fishScale = game::ArenaValues::Load().player.baseScale;
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match == 0 ? "first match" : "second match");
        ASSERT_TRUE(WaitForScene(game::BonusRaceScene::BUILD_INDEX, 20)) << "the lobby leads to the race";
        EXPECT_EQ(MainModel::playTime, 0);
        ASSERT_NE(game::RacePilot::AttachTo(scene()), nullptr);
        ASSERT_TRUE(WaitForScene(game::ArenaScene::BUILD_INDEX, 40)) << "the race leads to the arena";
        const float bonus = MainModel::playerMBonusScale;
        const std::vector<game::BoosterType> boosts = MainModel::gotBoost;
        EXPECT_GT(bonus, 0) << "the race fish ate and grew";
        EXPECT_FALSE(boosts.empty()) << "and took boosters";
        auto managers = scene().FindObjectsOfType<game::GameplayManager>();
        ASSERT_EQ(managers.size(), 1u);
        managers.front()->sessionTime = SHORT_MATCH;
        Frames(2);
        game::Fish* fish = PlayersFish();
        ASSERT_NE(fish, nullptr);
        EXPECT_FLOAT_EQ(fish->baseScale, fishScale + bonus) << "the growth is the match's";
        auto huds = scene().FindObjectsOfType<game::IngameCanvas>();
        ASSERT_EQ(huds.size(), 1u);
        ASSERT_TRUE(huds.front()->startBoostTimer);
        EXPECT_TRUE(huds.front()->startBoostTimer->activeSelf()) << "the match shows its start booster";
        // (3 + 3) * 60 = 360 frames: the three seconds of the match and three more for the results
        // to come up.
        Frames((SHORT_MATCH + 3) * 60);
        ASSERT_NE(test::ShownResults(scene()), nullptr);
        EXPECT_EQ(MainModel::playerMBonusScale, 0) << "the results spend the growth";
        EXPECT_TRUE(MainModel::gotBoost.empty()) << "and the boosters";
        // The loop presses Play only before its first pass, so the second pass relies on this
        // Retry alone to lead to the race scene within its 20 seconds.
        test::RetryFromResults(scene(), [this](int n) { Frames(n); });
    }
}

}  // namespace
