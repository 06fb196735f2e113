#include <gtest/gtest.h>

#include "core/fish.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "model/main_model.h"
#include "scenes/arena_scene.h"
#include "scenes/menu_scene.h"
#include "sim/autopilot.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "support/results_exit.h"
#include "ui/match/ingame_canvas.h"
#include "ui/match/popup_pause.h"
#include "ui/match/popup_revive.h"

using namespace engine;
using game::MainModel;

namespace {

// The arena as the game builds it, played as a player plays it: through its pause button and popups.
class ArenaFlowTest : public test::EngineTest {
protected:
    ArenaFlowTest() {
        test::BootToArena(*eng, test::HeadlessStart(8));
        Frames(2);
    }
    template <class T>
    T* Find() {
        auto found = scene().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    bool Shown(const Component* c) { return c && c->gameObject().activeInHierarchy(); }
    // Leaving a match opens the menu; its lobby then loads the next match.
    void BackToTheArenaFromTheMenu() {
        ASSERT_EQ(SceneManager::GetActiveScene().buildIndex(), game::MenuScene::BUILD_INDEX);
        eng->sceneManager.LoadSceneNow(game::ArenaScene::BUILD_INDEX);
        Frames(2);
    }
};

// Quitting the match from the pause while the player's fish dies in slow motion: the next match runs at
// full speed, its clock a second down after a second.
TEST_F(ArenaFlowTest, QuittingDuringTheDeathsSlowMotionLeavesTheNextMatchAtFullSpeed) {
    Find<game::IngameCanvas>()->PauseOnClick();
    game::Autopilot::PlayerFish(scene())->Dead();
    Seconds(0.5f);
    ASSERT_FLOAT_EQ(Time::timeScale(), game::Fish::DEAD_TIME_SCALE);
    game::PopupPause* pause = Find<game::PopupPause>();
    ASSERT_TRUE(pause->gameObject().activeInHierarchy());
    pause->QuitOnClick();
    Frames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the menu runs at full speed";
    BackToTheArenaFromTheMenu();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(MainModel::match.currentTimeScale, 1);
    int remaining = -1;
    Subscriptions subscriptions;
    subscriptions.Add(game::GameController::updateSessionTimeEvent, [&](int r) { remaining = r; });
    Seconds(1.05f);
    EXPECT_EQ(remaining, MainModel::sessionTime - 2) << "the new clock ticks every real second";
}

// Two matches in a row: the first's death lapses its revive offer and ends it behind the results;
// Retry leads to the menu, whose lobby starts the next, which is a fresh match: its pause button is back, and
// its first death is offered a revive again.
TEST_F(ArenaFlowTest, TheNextMatchStartsFreshAfterAFinalDeath) {
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match == 0 ? "first match" : "second match");
        game::IngameCanvas* hud = Find<game::IngameCanvas>();
        ASSERT_TRUE(Shown(hud->pauseButton.get()));
        game::Autopilot::PlayerFish(scene())->Dead();
        Frames(1);
        EXPECT_FALSE(Shown(hud->pauseButton.get())) << "no pause while the fish is down";
        Seconds(2.1f);
        ASSERT_TRUE(Shown(Find<game::PopupRevive>())) << "a first death is offered a revive";
        Seconds(5.1f);  // the offer lapses
        Seconds(1.1f);  // the mask closes; no interstitial without ads
        test::RetryFromResults(scene(), [this](int n) { Frames(n); });
        BackToTheArenaFromTheMenu();
    }
}

}  // namespace
