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
#include "engine/ui/focus_group.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "ui/match/popup_lose.h"
#include "ui/match/popup_unlock_skin.h"
#include "ui/match/rank_display.h"

using namespace engine;

namespace {

constexpr int SHORT_MATCH = 3;  // seconds

// The game as its window starts it: booted by the one start-up path, the first scene loaded, matches
// ended and restarted the way a player does it.
class GameStartTest : public test::EngineTest {
protected:
    GameStartTest() { test::BootToFirstScene(*eng, test::HeadlessStart(5)); }
    ~GameStartTest() override { Input::ResetInputAxes(); }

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

    // Every bot has a name, no two share one, and every row of the board shows a name and points.
    void ExpectFullLineUp(const std::string& which) {
        std::vector<game::Fish*> bots = Bots();
        EXPECT_EQ(bots.size(), 9u) << which;
        std::set<std::string> names;
        for (game::Fish* bot : bots) {
            EXPECT_FALSE(bot->myName.empty()) << which;
            names.insert(bot->myName);
        }
        EXPECT_EQ(names.size(), bots.size()) << which << ": every bot its own name";
        auto rows = scene().FindObjectsOfType<game::RankDisplay>();
        ASSERT_FALSE(rows.empty()) << which;
        for (game::RankDisplay* row : rows) {
            EXPECT_FALSE(row->NameText().empty()) << which << ": a blank row on the board";
            EXPECT_FALSE(row->PointText().empty()) << which;
        }
    }

    // Plays the clock out, waits for the results to count up (backing out of the unlock popup when the
    // match unlocked something), then presses their focused first button (Retry) as Enter or A does.
    void FinishAndPlayAgain() {
        Frames((SHORT_MATCH + 3) * 60);  // the clock, then the mask closing over the end of the match
        auto results = scene().FindObjectsOfType<game::PopupLose>();
        ASSERT_EQ(results.size(), 1u);
        ASSERT_TRUE(results.front()->gameObject().activeInHierarchy()) << "the clock ran out";
        Frames(3 * 60);
        if (results.front()->popupGetSkinContainer->transform().localScale().x > 0) {
            ASSERT_TRUE(FocusGroup::NavigateTop(Navigation::Cancel))
                << "the unlock popup backs out to the results";
            Frames(40);
        }
        ASSERT_TRUE(FocusGroup::NavigateTop(Navigation::Submit));
        Frames(2);
    }
};

// The window reloads the arena for every match in one engine: the second match must be as complete as
// the first (it once had nameless, identical bots and a blank board).
TEST_F(GameStartTest, TheSecondMatchInARowHasAFullLineUp) {
    ShortenMatch();
    Frames(60);
    ExpectFullLineUp("first match");
    const Scene* first = &scene();

    FinishAndPlayAgain();
    ASSERT_NE(&scene(), first) << "Retry on the results starts the next match";
    ASSERT_EQ(scene().buildIndex(), game::GameStart::FIRST_SCENE);
    ShortenMatch();
    Frames(60);
    ExpectFullLineUp("second match");
}

// Nothing of the last match leaks into the next: its counters start over, the clock runs at normal speed.
TEST_F(GameStartTest, TheNextMatchStartsFromAFreshMatchState) {
    ShortenMatch();
    Frames(60);
    game::MainModel::match.killInSession = 7;
    game::MainModel::match.bossKilledInSession = 2;
    game::MainModel::match.fromTreasure = true;
    game::MainModel::match.noRevive = true;
    FinishAndPlayAgain();
    EXPECT_EQ(game::MainModel::match.killInSession, 0);
    EXPECT_EQ(game::MainModel::match.bossKilledInSession, 0);
    EXPECT_FALSE(game::MainModel::match.fromTreasure);
    EXPECT_EQ(game::MainModel::match.bossJustGet, -1);
    EXPECT_FALSE(game::MainModel::match.noRevive);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
