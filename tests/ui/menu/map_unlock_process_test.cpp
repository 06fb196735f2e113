/*
 * Exercises the widget that turns the win counter and the win goal held in MainModel into a fill
 * fraction, a label, a booked unlock and a notice. The tests write those static fields directly,
 * then call the fraction function, wake the component or click it, and read the outcome from
 * MainModel, PlayerPrefController or an event count. Static values outlive a test, so the
 * fixture's destructor puts them back.
 */
#include "ui/menu/map_unlock_process.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game_controller.h"
#include "engine/object/event.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "support/model_fixture.h"

using namespace engine;
using game::MainModel;
using game::MapUnlockProcess;

namespace {

class MapUnlockProcessTest : public test::ModelTest {
protected:
    // Tests that set only winCounter count on the goal being 3 here, so a goal left over from the
    // fraction cases would change their outcome.
    ~MapUnlockProcessTest() override {
        MainModel::winCounter = 0;
        MainModel::winToUnlockMap = 3;
        MainModel::unlockedMap = false;
    }
};

TEST_F(MapUnlockProcessTest, GetFractionIsTheShareOfTheWins) {
    struct Case {
        int wins;
        std::int64_t needed;
        float done;
    };
    // clang-format off
    const std::vector<Case> cases{
        {1, 3, 1.0f / 3},
        {0, 3, 0},
        {3, 3, 1},
        {7, 3, 1},      // past the goal: full, never more
        {-2, 3, 0},     // never less than empty
        {2, 0, 1},      // nothing needed: reached, no division by zero
        {1, (std::int64_t{1} << 40), 1.0f / static_cast<float>(std::int64_t{1} << 40)},
    };
    // clang-format on
    for (const Case& c : cases) {
        MainModel::winCounter = c.wins;
        MainModel::winToUnlockMap = c.needed;
        EXPECT_FLOAT_EQ(MapUnlockProcess::GetFraction(1), c.done) << c.wins << "/" << c.needed;
        // Only direction 1 gives the share done; -1 and 0 both give the remainder. With 1 win of 3
        // that is 1/3 against 2/3, and with 7 of 3 it is 1 against 0.
        EXPECT_FLOAT_EQ(MapUnlockProcess::GetFraction(-1), 1 - c.done) << c.wins << "/" << c.needed;
        EXPECT_FLOAT_EQ(MapUnlockProcess::GetFraction(0), 1 - c.done);
    }
}

// The won match is announced in the arena; the widget wakes in the menu and books the unlock there.
TEST_F(MapUnlockProcessTest, WakingWithTheWinsInUnlocksTheMapOnce) {
    MainModel::winCounter = 3;
    MainModel::winToUnlockMap = 3;
    GameObject& go = scene().CreateGameObject("MapProgress", GameObject::TransformKind::Rect);
    GameObject& label = scene().CreateGameObject("Wins", GameObject::TransformKind::Rect);
    Text& text = label.AddComponent<Text>();
    // The object sleeps while the component is added and its label assigned, so waking finds
    // processText already set. No frame runs before the checks, so activation itself must write
    // the label and book the unlock.
    go.SetActive(false);
    go.AddComponent<MapUnlockProcess>().processText = text;
    go.SetActive(true);
    EXPECT_EQ(text.text, "3/3");
    EXPECT_TRUE(MainModel::unlockedMap);
    EXPECT_EQ(game::PlayerPrefController::GetUnlockMap(), 1);
}

TEST_F(MapUnlockProcessTest, FewerWinsLeaveTheMapLocked) {
    MainModel::winCounter = 1;
    GameObject& go = scene().CreateGameObject("MapProgress", GameObject::TransformKind::Rect);
    go.AddComponent<MapUnlockProcess>();
    Frames(1);
    EXPECT_FALSE(MainModel::unlockedMap);
    EXPECT_EQ(game::PlayerPrefController::GetUnlockMap(), 0);
}

// The button answers with the notice banner only once the wins are in.
TEST_F(MapUnlockProcessTest, TheButtonRaisesTheNoticeOnceTheWinsAreIn) {
    int notices = 0;
    Subscriptions subscriptions;
    subscriptions.Add(game::GameController::showNotiEvent, [&] { ++notices; });
    GameObject& go = scene().CreateGameObject("MapProgress", GameObject::TransformKind::Rect);
    MapUnlockProcess& process = go.AddComponent<MapUnlockProcess>();
    // One and two wins fall short of the goal of 3, so neither click may count.
    for (int wins : {1, 2}) {
        MainModel::winCounter = wins;
        process.OnClick();
    }
    EXPECT_EQ(notices, 0);
    MainModel::winCounter = 3;
    process.OnClick();
    EXPECT_EQ(notices, 1);
}

}  // namespace
