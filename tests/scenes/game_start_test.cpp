#include "scenes/game_start.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/fish.h"
#include "core/gameplay_manager.h"
#include "engine/input/input.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "model/main_model.h"
#include "scenes/arena_scene.h"
#include "scenes/loading_scene_builder.h"
#include "scenes/menu_scene.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "support/results_exit.h"
#include "ui/match/ingame_canvas.h"
#include "ui/match/popup_lose.h"
#include "ui/match/popup_pause.h"
#include "ui/match/popup_unlock_skin.h"
#include "ui/match/rank_display.h"
#include "ui/menu/main_canvas.h"

using namespace engine;

namespace {

constexpr int SHORT_MATCH = 3;  // seconds

// The game as its window starts it: booted by the one start-up path, the loading screen first, then the
// menu, matches entered from there and ended the ways a player ends them.
class GameStartTest : public test::EngineTest {
protected:
    GameStartTest() { test::BootToFirstScene(*eng, test::HeadlessStart(5)); }
    ~GameStartTest() override { Input::ResetInputAxes(); }

    void ReachMenu(const std::string& from) {
        for (int frame = 0; frame < 4 * 60 && scene().buildIndex() != game::MenuScene::BUILD_INDEX; ++frame)
            Frames(1);
        ASSERT_EQ(scene().buildIndex(), game::MenuScene::BUILD_INDEX) << from;
        Frames(2);
    }

    // Play, as the player presses it: the lobby fills its cards and loads the arena.
    void EnterArena() {
        auto menus = scene().FindObjectsOfType<game::MainCanvas>();
        ASSERT_EQ(menus.size(), 1u);
        menus.front()->playButton->Click();
        for (int frame = 0; frame < 20 * 60 && scene().buildIndex() != game::ArenaScene::BUILD_INDEX; ++frame)
            Frames(1);
        ASSERT_EQ(scene().buildIndex(), game::ArenaScene::BUILD_INDEX) << "the lobby loads the arena";
    }

    // Shortens the match just loaded (before it starts), so the clock ends it soon.
    void ShortenMatch() {
        auto managers = scene().FindObjectsOfType<game::GameplayManager>();
        ASSERT_EQ(managers.size(), 1u);
        managers.front()->sessionTime = SHORT_MATCH;
    }

    std::vector<game::Fish*> Bots() {
        std::vector<game::Fish*> bots;
        for (game::Fish* fish : scene().FindObjectsOfType<game::Fish>())
            if (!fish->isPlayer && !fish->isBoss) bots.push_back(fish);
        return bots;
    }

    // Every bot has a name, a region (its flag) and a skin, no two share a name, and every row of the board
    // shows a name and points.
    void ExpectFullLineUp(const std::string& which) {
        std::vector<game::Fish*> bots = Bots();
        EXPECT_EQ(bots.size(), 9u) << which;
        std::set<std::string> names;
        for (game::Fish* bot : bots) {
            EXPECT_FALSE(bot->myName.empty()) << which;
            EXPECT_FALSE(bot->myRegion.empty()) << which << ": every bot its flag's region";
            EXPECT_NE(game::MainModel::fishLevelConfig.GetConfigByType(bot->myType), nullptr)
                << which << ": every bot a skin the tables have";
            names.insert(bot->myName);
        }
        EXPECT_EQ(names.size(), bots.size()) << which << ": every bot its own name";
        auto rows = scene().FindObjectsOfType<game::RankDisplay>();
        ASSERT_FALSE(rows.empty()) << which;
        for (game::RankDisplay* row : rows) {
            if (!row->gameObject().activeInHierarchy()) continue;  // the player's own row, while on the board
            EXPECT_FALSE(row->NameText().empty()) << which << ": a blank row on the board";
            EXPECT_FALSE(row->PointText().empty()) << which;
        }
    }

    // Plays the clock out, waits for the results to count up (backing out of the unlock popup when the
    // match unlocked something), then presses their focused first button (Retry) as Enter or A does.
    void FinishAndGoOn() {
        Frames((SHORT_MATCH + 3) * 60);  // the clock, then the mask closing over the end of the match
        test::RetryFromResults(scene(), [this](int n) { Frames(n); });
    }

    // Pause, then Quit, as the pause button and the popup's Quit do it.
    void QuitFromPause() {
        auto huds = scene().FindObjectsOfType<game::IngameCanvas>();
        ASSERT_EQ(huds.size(), 1u);
        huds.front()->PauseOnClick();
        Frames(30);
        auto pauses = scene().FindObjectsOfType<game::PopupPause>();
        ASSERT_EQ(pauses.size(), 1u);
        pauses.front()->quitButton->Click();
        Frames(1);
    }
};

// Loading, menu, match, menu, twice on one profile: each match has a full line-up (a reloaded arena once
// had nameless, identical bots and a blank board), whether the last one was quit or played out.
TEST_F(GameStartTest, TheLoopFromTheMenuToAMatchAndBackTwice) {
    ASSERT_EQ(scene().buildIndex(), game::LoadingSceneBuilder::BUILD_INDEX);
    ReachMenu("the loading screen");

    EnterArena();
    Frames(60);
    ExpectFullLineUp("first match");
    QuitFromPause();
    ReachMenu("Quit in the pause menu");

    EnterArena();
    ShortenMatch();
    Frames(60);
    ExpectFullLineUp("second match");
    FinishAndGoOn();
    ReachMenu("Retry on the results");

    EnterArena();
    Frames(60);
    ExpectFullLineUp("third match");
}

// Nothing of the last match leaks into the next: its counters start over, the clock runs at normal speed.
TEST_F(GameStartTest, TheNextMatchStartsFromAFreshMatchState) {
    ReachMenu("the loading screen");
    EnterArena();
    ShortenMatch();
    Frames(60);
    game::MainModel::match.killInSession = 7;
    game::MainModel::match.bossKilledInSession = 2;
    game::MainModel::match.fromTreasure = true;
    game::MainModel::match.noRevive = true;
    FinishAndGoOn();
    ReachMenu("Retry on the results");
    EnterArena();
    Frames(1);
    EXPECT_EQ(game::MainModel::match.killInSession, 0);
    EXPECT_EQ(game::MainModel::match.bossKilledInSession, 0);
    EXPECT_FALSE(game::MainModel::match.fromTreasure);
    EXPECT_EQ(game::MainModel::match.bossJustGet, -1);
    EXPECT_FALSE(game::MainModel::match.noRevive);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
