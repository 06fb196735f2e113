/*
 * Drives a player fish with a simulated stick and game events, at 60 frames to the second, and
 * checks movement, turning, kill streaks, scale, boost, tutorial steps and mana. Where a test
 * needs MainModel flags, it sets them before spawning the player. Tests that spawn a player per
 * case destroy it and step a frame before the next one. Listeners on GameController events record
 * what the player reports.
 */
#include "core/player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/mana.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "model/main_model.h"
#include "support/steering_fixture.h"

using namespace game;
using engine::Vector3;

namespace {

class PlayerTest : public test::SteeringTest {};

TEST_F(PlayerTest, UntouchedStickSwimsRightAndSlightlyUpAtBaseSpeed) {
    MainModel::firstMove = true;
    Player& player = SpawnPlayer({}, 600);
    Frames(60);
    Vector3 moved = Position(player);
    // The default direction is (1, 0.1) scaled to length one, so the 600 units split into about
    // 597 right and 59.7 up.
    EXPECT_NEAR(std::hypot(moved.x, moved.y), 600, 0.5) << "one second at the base speed";
    EXPECT_GT(moved.x, 0);
    EXPECT_NEAR(moved.y / moved.x, 0.1, 1e-4);
}

struct DriftCase {
    const char* name;
    bool firstMove;
    bool paused;
    bool dead;
    bool moves;
};

TEST_F(PlayerTest, ReleasedStickDriftsOnlyOnceTheFirstMoveIsRecordedAndNotPausedOrDead) {
    for (const DriftCase& c :
         std::vector<DriftCase>{{"drifting", true, false, false, true},
                                {"tutorial before the first move", false, false, false, false},
                                {"tutorial pause", true, true, false, false},
                                {"dead fish", true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        MainModel::firstMove = c.firstMove;
        MainModel::match.isPaused = c.paused;
        Player& player = SpawnPlayer({}, 600);
        Frames(1);
        player.myFish->isDead = c.dead;
        Vector3 before = Position(player);
        Frames(10);
        EXPECT_EQ(Position(player) != before, c.moves);
        engine::Destroy(player.gameObject());
        Frames(1);
    }
}

struct EdgeCase {
    const char* name;
    Vector3 start;
    float x, y;  // stick
    bool moves;
};

// The limits are 6750 to either side, 3350 up and 2850 down, and standing exactly on one already
// counts. With the stick at (1, 1) on the right edge even the permitted upward part is dropped,
// while (-1, 1) moves because neither part points outward.
TEST_F(PlayerTest, AMoveWithAnyComponentOutwardAtALimitIsRefusedWhole) {
    for (const EdgeCase& c : std::vector<EdgeCase>{{"right edge, right and up", {6760, 0}, 1, 1, false},
                                                   {"right edge, left and up", {6760, 0}, -1, 1, true},
                                                   {"left edge, left", {-6750, 0}, -1, 0, false},
                                                   {"left edge, right", {-6750, 0}, 1, 0, true},
                                                   {"top, up and left", {0, 3350}, -1, 1, false},
                                                   {"top, down", {0, 3350}, 0, -1, true},
                                                   {"floor, down and right", {0, -2850}, 1, -1, false},
                                                   {"floor, up", {0, -2850}, 0, 1, true},
                                                   {"above the floor, down", {0, -2800}, 0, -1, true}}) {
        SCOPED_TRACE(c.name);
        Player& player = SpawnPlayer(c.start, 600);
        stick.SetInput(c.x, c.y);
        Frames(1);
        EXPECT_EQ(Position(player) != c.start, c.moves);
        engine::Destroy(player.gameObject());
        Frames(1);
    }
}

// At 1000 units a second the floor, 850 below, takes 51 frames and the side limit, 750 to the
// right, takes 45, so 120 frames each would carry the fish far past without a stop.
TEST_F(PlayerTest, ThePlayerStopsAtTheRaisedFloorAndTheSideLimit) {
    Player& player = SpawnPlayer({6000, -2000}, 1000);
    stick.SetInput(0, -1);
    Frames(120);
    EXPECT_FLOAT_EQ(Position(player).y, -2850) << "bots swim down to -3400; the player stays above the cage";
    stick.SetInput(1, 0);
    Frames(120);
    EXPECT_FLOAT_EQ(Position(player).x, 6750);
}

struct TurnCase {
    const char* name;
    float x, y;
    int frames;
    float rotation;
    float scaleY;
};

// All cases start at rotation 0 and turn 90 degrees a second. Down-left is 135 degrees away
// clockwise and 225 the other way, so after a second the fish is at -90.
TEST_F(PlayerTest, TurnsTheShortWayAtItsTurningSpeedAndStaysUpright) {
    for (const TurnCase& c : std::vector<TurnCase>{{"up, half way", 0, 1, 30, 45, 100},
                                                   {"up, reached without overshoot", 0, 1, 120, 90, 100},
                                                   {"down-left, the short way round", -1, -1, 60, -90, -100},
                                                   {"left, flipped", -1, 0, 60, 90, -100}}) {
        SCOPED_TRACE(c.name);
        Player& player = SpawnPlayer({}, 0, 90);
        stick.SetInput(c.x, c.y);
        Frames(c.frames);
        EXPECT_NEAR(player.transform().rotation(), c.rotation, 0.01);
        // The flip follows the stick, not the angle reached: pushing left gives -100 although the
        // fish has only turned to 90.
        EXPECT_FLOAT_EQ(player.transform().localScale().y, c.scaleY);
        engine::Destroy(player.gameObject());
        Frames(1);
    }
}

TEST_F(PlayerTest, ReleasingTheStickKeepsTheLastDirection) {
    // Drifting with a released stick needs the first move on record.
    MainModel::firstMove = true;
    Player& player = SpawnPlayer({}, 600);
    stick.SetInput(-1, 0);
    Frames(1);
    stick.SetInput(0, 0);
    Vector3 before = Position(player);
    Frames(30);
    // Thirty frames at 600 make 300 units; 290 leaves room for rounding.
    EXPECT_LT(Position(player).x, before.x - 290);
    EXPECT_FLOAT_EQ(Position(player).y, before.y);
    EXPECT_LT(player.transform().localScale().y, 0) << "still heading left";
}

TEST_F(PlayerTest, TheFirstPushOfTheStickReportsStepOneUntilTheGuideRecordsIt) {
    MainModel::firstMove = false;
    std::vector<int> steps;
    // The listener sets firstMove as soon as it is called, so the further pushed frames add
    // nothing and exactly one step is expected.
    auto recorder = GameController::tutorialStepCompleteEvent.Add([&](int step) {
        steps.push_back(step);
        MainModel::firstMove = true;  // what the guide does on step 1
    });
    SpawnPlayer({}, 600);
    Frames(5);
    EXPECT_TRUE(steps.empty()) << "no report without a push";
    stick.SetInput(0, 1);
    Frames(5);
    EXPECT_EQ(steps, std::vector<int>{1});
}

struct StreakKill {
    float secondsBefore;
    bool boss;
    int shown;
    int earned;
    int announced;
};

// The expected numbers follow two rules. Shown is 10 times the count of the previous kill (1 for
// the first), tripled for a boss; earned is 10 times the new count, or nothing when that count is
// 1. The last boss comes 3 s after a kill with count 2, so it shows 10 x 2 x 3 = 60 and earns 0.
TEST_F(PlayerTest, KillStreakShowsEarnsAndAnnouncesTheStreak) {
    MainModel::basePointPerKill = 10;
    Player& player = SpawnPlayer();
    Fish& victim = SpawnPrey({3000, 0});
    Fish& boss = SpawnPrey({-3000, 0}, true);
    Frames(1);
    std::vector<int> shown, announced;
    auto onShow = GameController::showPointEarnEvent.Add([&](int points, Fish&) { shown.push_back(points); });
    auto onAnnounce = GameController::showKillEffEvent.Add([&](int count) { announced.push_back(count); });
    // Kills at 0.0, 1.5, 3.0 and 5.5 s, then a boss at 6.0 s (in the streak) and another at 9.0 s (after it).
    const std::vector<StreakKill> kills{{0.0f, false, 10, 0, 1},  {1.5f, false, 10, 20, 2},
                                        {1.5f, false, 20, 30, 3}, {2.5f, false, 30, 0, 1},
                                        {0.5f, true, 30, 20, 2},  {3.0f, true, 60, 0, 1}};
    for (size_t i = 0; i < kills.size(); ++i) {
        SCOPED_TRACE(i);
        const StreakKill& k = kills[i];
        // Rounds to whole frames: 1.5 s is 90 frames, which keeps the streak, and 2.5 s is 150,
        // which ends it.
        Frames(static_cast<int>(std::lround(k.secondsBefore * 60)));
        int pointsBefore = player.myFish->myPoint;
        player.UpdateMultiKill(k.boss ? boss : victim);
        EXPECT_EQ(shown.back(), k.shown);
        EXPECT_EQ(player.myFish->myPoint - pointsBefore, k.earned);
        EXPECT_EQ(announced.back(), k.announced);
    }
}

TEST_F(PlayerTest, KeepsItsOwnFishScaleOnlyAndSharesItWithTheModel) {
    Player& player = SpawnPlayer();
    Fish& other = SpawnPrey({3000, 0});
    Frames(1);
    GameController::UpdateFishScale(other, {9, 9});
    EXPECT_NE(player.myCurrentScaleX, 9);
    GameController::UpdateFishScale(*player.myFish, {3, 4});
    EXPECT_EQ(MainModel::match.playerCurrentScale, engine::Vector2(3, 4));
    stick.SetInput(-1, 0);
    Frames(1);
    EXPECT_EQ(player.transform().localScale(), Vector3(3, -4, 1))
        << "steering keeps the new size, flipped left";
}

TEST_F(PlayerTest, BoostEventsSpeedTheFishUpAndDown) {
    Player& player = SpawnPlayer({}, 600);
    Frames(1);
    // The boost is added to the speed, 600 + 1000, and taken off again, with no frame needed in
    // between.
    GameController::Slide(1000);
    EXPECT_FLOAT_EQ(player.myFish->movementSpeed, 1600);
    GameController::EndSlide();
    EXPECT_FLOAT_EQ(player.myFish->movementSpeed, 600);
}

TEST_F(PlayerTest, TheObjectStaysHiddenUntilTheTutorialShowsIt) {
    for (bool tutorialDone : {true, false}) {
        MainModel::tutorialDone = tutorialDone;
        Player& player = SpawnPlayer();
        // Checked before any frame runs, so the flag has to take effect while the player is being
        // created.
        EXPECT_EQ(player.gameObject().activeSelf(), tutorialDone);
        engine::Destroy(player.gameObject());
        Frames(1);
    }
}

TEST_F(PlayerTest, TheLastTutorialStepFillsThePool) {
    Player& player = SpawnPlayer();
    Frames(1);
    player.myMana->UpdateMana(-60);
    ASSERT_LT(player.myMana->GetFraction(), 1);
    std::vector<float> fractions;
    // Added after the drain, so the single 1 recorded comes from step 6 and shows that step 5
    // reported nothing.
    auto recorder = GameController::updateManaEvent.Add([&](float f) { fractions.push_back(f); });
    GameController::TutorialStepComplete(5);
    EXPECT_LT(player.myMana->GetFraction(), 1) << "other steps are ignored";
    GameController::TutorialStepComplete(6);
    EXPECT_FLOAT_EQ(player.myMana->GetFraction(), 1);
    EXPECT_EQ(fractions, std::vector<float>{1});
}

TEST_F(PlayerTest, TheInfinityManaBoosterKeepsThePoolFromDrainingForFifteenSeconds) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        MainModel::gotBoost.clear();
        if (held) MainModel::gotBoost.push_back(BoosterType::InfinityMana);
        Player& player = SpawnPlayer();
        Frames(1);
        EXPECT_EQ(player.myMana->CanMinus(), !held);
        // With the one frame before, this is just past 14 s, still inside the 15; the next 60
        // frames go just past the end.
        Frames(14 * 60);
        EXPECT_EQ(player.myMana->CanMinus(), !held);
        Frames(60);
        EXPECT_TRUE(player.myMana->CanMinus());
        engine::Destroy(player.gameObject());
        Frames(1);
    }
}

}  // namespace
