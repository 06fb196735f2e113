/*
 * Checks GameController, the static hub that changes shared model state and raises events for the
 * rest of the game. The tests subscribe a handler, call the hub and compare what the handler
 * received with MainModel and PlayerPrefs. For keys, boss kills and collected bosses the model
 * must be up to date once handlers have run or while they run. The last test covers the other end,
 * a component that subscribes in Start and has to unsubscribe when destroyed.
 */
#include "core/game_controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/object/scene.h"
#include "engine/storage/player_prefs.h"
#include "model/main_model.h"
#include "support/model_fixture.h"

using namespace game;
using engine::PlayerPrefs;

namespace {

class GameControllerTest : public test::ModelTest {};

TEST_F(GameControllerTest, UpdateKeyTreasureCapsAtThreeSavesAndRaisesTheDelta) {
    struct Case {
        int stored, delta, expected;
    };
    // Only the upper end is limited: 2 + 3 is stored as 3, while 0 - 1 is stored as -1. INT_MAX +
    // 1 must also give 3, so the sum may not wrap around before it is capped.
    for (Case c : {Case{2, 3, 3}, Case{0, 1, 1}, Case{3, -1, 2}, Case{0, -1, -1}, Case{INT_MAX, 1, 3}}) {
        MainModel::keyTreasure = c.stored;
        std::vector<int> raised;
        engine::Connection conn =
            GameController::updateKeyTreasureEvent.Add([&](int v) { raised.push_back(v); });
        GameController::UpdateKeyTreasure(c.delta);
        EXPECT_EQ(MainModel::keyTreasure, c.expected) << c.stored << " + " << c.delta;
        EXPECT_EQ(PlayerPrefs::GetInt("key-treasure", -99), c.expected);
        // Handlers get the requested delta, not the change that was stored: for 2 + 3 they receive
        // 3 although the count rose by 1.
        EXPECT_EQ(raised, std::vector<int>{c.delta});
    }
}

TEST_F(GameControllerTest, KillBossCountsBeforeHandlersRun) {
    int seen = -1;
    engine::Connection conn =
        GameController::bossKilledEvent.Add([&] { seen = MainModel::match.bossKilledInSession; });
    GameController::KillBoss();
    GameController::KillBoss();
    // Raising the event before counting would leave 1 here, the count after the first kill.
    EXPECT_EQ(seen, 2);
}

TEST_F(GameControllerTest, GetBossCollectsSavesThenRaises) {
    bool raised = false;
    engine::Connection conn = GameController::getBossEvent.Add([&] {
        raised = true;
        EXPECT_EQ(MainModel::gotBosses, (std::vector<int>{0, 3}));
    });
    GameController::GetBoss(3);
    EXPECT_TRUE(raised);
    EXPECT_EQ(PlayerPrefs::GetString("got-boss"), "0,3");
}

TEST_F(GameControllerTest, SlideCarriesTheBoostValueAndEndSlideZero) {
    std::vector<std::pair<float, bool>> calls;
    engine::Connection conn =
        GameController::slideEvent.Add([&](float v, bool on) { calls.emplace_back(v, on); });
    GameController::Slide(1000);
    GameController::EndSlide();
    EXPECT_EQ(calls, (std::vector<std::pair<float, bool>>{{1000.0f, true}, {0.0f, false}}));
}

// A component that listens to a hub the way every game component does.
class Listener : public engine::Component {
public:
    int calls = 0;

protected:
    void Start() override {
        subscriptions.Add(GameController::winEvent, [this] { ++calls; });
    }
    void OnDestroy() override { subscriptions.Clear(); }

private:
    engine::Subscriptions subscriptions;
};

TEST_F(GameControllerTest, DestroyedComponentNoLongerReceivesEvents) {
    engine::Ref<Listener> listener = scene().CreateGameObject("l").AddComponent<Listener>();
    Frames(1);
    GameController::Win();
    EXPECT_EQ(listener->calls, 1);
    engine::Destroy(listener->gameObject());
    // Destroy is followed by a frame so that OnDestroy has run and the Ref reads as empty.
    Frames(1);
    EXPECT_FALSE(listener);
    GameController::Win();  // would touch freed memory if the handler were still listed
    EXPECT_EQ(GameController::winEvent.count(), 0u);
}

}  // namespace
