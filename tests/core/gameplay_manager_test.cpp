/*
 * Runs whole matches of GameplayManager in a simulated scene and checks their timetable: the
 * clock, the spawning of bots and mana points, the boss, the cage, the treasure keys and the
 * tutorial. The fixture wires the manager up while it is inactive, Begin starts the match, and At
 * or Seconds step frames to the moment of interest. Tests drive the manager through GameController
 * events and observe it through recorded prefab copies, event counters, sounds and MainModel.
 * Settings that the start of the match reads must therefore be in place before Begin.
 */
#include "core/gameplay_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/enemy_ai.h"
#include "core/fish.h"
#include "core/game_controller.h"
#include "core/object_jail.h"
#include "core/player.h"
#include "core/pointer_manager.h"
#include "engine/object/prefab.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/time.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "scenes/prefabs/cage_template.h"
#include "scenes/prefabs/fish_template.h"
#include "scenes/prefabs/mana_point_template.h"
#include "support/event_capture.h"
#include "support/match_fixture.h"

using namespace engine;
using game::FishType;
using game::GameConstant;
using game::GameController;
using game::MainModel;

namespace {

constexpr float ARENA_X = GameConstant::X_BORDER;
constexpr float ARENA_Y = GameConstant::Y_BORDER;
constexpr float KEY_START_Y = -3600;

// The arena: the actors' container (moved off the origin so that local and world places differ), the
// real templates of bots, bosses, mana points and the cage, an off-screen pointer and the identities of
// nine bots. Every fish stands still (no base speed). Keys are plain stand-ins named "key": a real key
// rises at once, and the test reads where it was sent from. Every copy of a template is recorded.
class GameplayManagerTest : public test::MatchTest {
protected:
    GameplayManagerTest() {
        for (int i = 0; i < 9; ++i)
            MainModel::fakePlayers.push_back(Identity(2 + i, 1, "bot-" + std::to_string(i)));
        PlayerProfile(1, 1);

        container = &scene().CreateGameObject("fish-container");
        container->transform().SetPosition({100, 50, 0});
        GameObject& fishLayer = scene().CreateGameObject("fish-layer");
        fishLayer.transform().SetParent(&container->transform());
        GameObject& cage = Instantiate(game::CageTemplate({}), container->transform());
        cage.SetActive(false);
        jail = cage.GetComponent<game::ObjectJail>();
        GameObject& pointerObject = scene().CreateGameObject("pointer", GameObject::TransformKind::Rect);
        scene()
            .CreateGameObject("arrow", GameObject::TransformKind::Rect)
            .transform()
            .SetParent(&pointerObject.transform());
        pointer = &pointerObject.AddComponent<game::PointerManager>();
        GameObject& keyStart = scene().CreateGameObject("key-start");
        keyStart.transform().SetPosition({0, KEY_START_Y, 0});

        GameObject& managerObject = scene().CreateGameObject("gameplay");
        // The manager stays inactive while its fields are filled in, so it can't start with
        // missing references; Begin switches it on once the player exists too.
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<game::GameplayManager>();
        manager->sessionTime = 60;
        manager->enemyPrefab = Recorded(game::FishTemplate(Values(game::FishRole::Bot)), bots);
        manager->pointPrefabs = Recorded(game::ManaPointTemplate({}), points);
        manager->treasureKeyPrefab =
            Recorded([](Scene& s) -> GameObject& { return s.CreateGameObject("key"); }, keys);
        // Both boss templates record into the same list, so a test tells them apart by the myType
        // of the fish.
        manager->bossPrefabs = {Recorded(game::BossTemplate(Boss(FishType::Fish_5)), bosses),
                                Recorded(game::BossTemplate(Boss(FishType::Fish_9)), bosses)};
        manager->treasureKeyStartPos = &keyStart.transform();
        manager->fishContainer = container;
        manager->objectFishLayer = &fishLayer.transform();
        manager->objectJail = jail;
        manager->pointerManager = pointer;

        subscriptions.Add(GameController::updateSessionTimeEvent, [this](int s) { clock.push_back(s); });
        subscriptions.Add(GameController::winEvent, [this] { ++wins; });
        subscriptions.Add(GameController::bossComingEvent, [this] { ++bossWarnings; });
        // The list sizes are copied at the moment the event is raised, which shows whether it came
        // after the last spawn; reading the lists later could not tell.
        subscriptions.Add(GameController::spawnEnemiesCompleteEvent, [this] {
            botsWhenComplete = static_cast<int>(bots.size());
            pointsWhenComplete = static_cast<int>(points.size());
        });
    }

    static game::FishTemplateValues Boss(FishType type) {
        game::FishTemplateValues values = Values(game::FishRole::Boss);
        values.myType = type;
        return values;
    }
    // The template, with every copy recorded in `made`.
    static Prefab Recorded(Prefab inner, std::vector<Ref<GameObject>>& made) {
        // The inner prefab is copied into the lambda but the list is held by reference, so the
        // list has to outlive every use of the returned prefab.
        return [inner, &made](Scene& scene) -> GameObject& {
            GameObject& object = inner(scene);
            made.emplace_back(object);
            return object;
        };
    }

    // Places the player's fish (which hides itself while the tutorial is not done, as in the scene) and
    // runs the first frame of the match, in which the manager starts.
    void Begin() {
        GameObject& fish = Instantiate(game::FishTemplate(Values(game::FishRole::Player)), {100, 50, 0}, 0,
                                       &container->transform());
        player = fish.GetComponent<game::Player>();
        // The player must be assigned before the manager is activated, since the frame below
        // already runs its start.
        manager->player = player;
        manager->gameObject().SetActive(true);
        Frames(1);
        // Taken after the first frame, so times given to At count from the frame in which the
        // manager started.
        matchStart = Time::time();
    }
    // Converts at 60 frames a second and rounds to the nearest frame: 2.9 s is 174 frames and 0.2
    // s is 12.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    // Runs the frames up to `seconds` after the start of the match.
    void At(float seconds) { Seconds(static_cast<float>(matchStart + seconds - Time::time())); }
    game::Fish& PlayerFish() const { return *player->GetComponent<game::Fish>(); }

    static bool InArena(Vector3 p) {
        return std::abs(p.x) <= ARENA_X && std::abs(p.y) <= ARENA_Y && p.z == 0;
    }
    // Counts the bots whose canChangeActionRatio is 0. Each Ref is dereferenced unchecked, so the
    // recorded bots must still exist.
    static int PassiveBots(const std::vector<Ref<GameObject>>& made) {
        int passive = 0;
        for (const auto& bot : made)
            if (bot->GetComponent<game::EnemyAI>()->canChangeActionRatio == 0) ++passive;
        return passive;
    }

    GameObject* container = nullptr;
    game::Player* player = nullptr;
    game::ObjectJail* jail = nullptr;
    game::PointerManager* pointer = nullptr;
    game::GameplayManager* manager = nullptr;
    std::vector<Ref<GameObject>> bots, points, keys, bosses;

    double matchStart = 0;
    Subscriptions subscriptions;
    std::vector<int> clock;
    int wins = 0;
    int bossWarnings = 0;
    // -1 means that spawnEnemiesCompleteEvent has not been raised, which keeps that case apart
    // from a completion with no bots.
    int botsWhenComplete = -1;
    int pointsWhenComplete = -1;
};

// ---- The clock ----

struct ClockCase {
    // Written straight to isDead, which marks the fish as dead without running Dead() and the slow
    // motion that goes with it.
    bool playerDead;
    int expectedWins;
};

class GameplayManagerClockTest : public GameplayManagerTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(GameplayManagerClockTest, ShowsTheLengthThenLengthMinusOneAndEndsALengthLater) {
    manager->fakePlayerAmount = 0;  // the clock runs alike with or without bots
    Begin();
    MainModel::gotBoost = {game::BoosterType::Magnet};
    PlayerFish().isDead = GetParam().playerDead;
    EXPECT_EQ(clock, (std::vector<int>{60, 59})) << "the first second goes at once";
    EXPECT_EQ(MainModel::sessionTime, 60);

    // The value 59 is shown at second 0, so 0 is shown at second 59. The match still has one
    // second to run at that point and ends at second 60.
    At(59.5f);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(clock.back(), 0);
    At(60.5f);
    EXPECT_EQ(wins, GetParam().expectedWins);
    // The full length is shown once before the countdown, so a 60 s match raises 60, 59, ... 0,
    // which is 61 values.
    EXPECT_EQ(clock.size(), 61u) << "60 and every second down to 0, each once";
    EXPECT_EQ(container->activeSelf(), GetParam().playerDead) << "the arena is hidden for a win only";
    EXPECT_EQ(MainModel::gotBoost.empty(), !GetParam().playerDead) << "a win spends the bought boosters";

    Seconds(5);
    EXPECT_EQ(wins, GetParam().expectedWins) << "the match ends once";
}

INSTANTIATE_TEST_SUITE_P(Player, GameplayManagerClockTest,
                         testing::Values(ClockCase{false, 1}, ClockCase{true, 0}));

// A player dead when the clock runs out and revived afterwards does not swim on at 00:00: the match ends as
// the fish is back, once.
TEST_F(GameplayManagerTest, APlayerRevivedAfterTheClockRanOutEndsTheMatchOnComingBack) {
    manager->fakePlayerAmount = 0;
    Begin();
    At(58);
    // Calls the real Dead() rather than setting the flag, because the revival below has to bring
    // back a fish that went through its death.
    PlayerFish().Dead();
    Seconds(7);  // the slow motion, then the clock runs out
    ASSERT_EQ(clock.back(), 0);
    ASSERT_EQ(wins, 0) << "nobody to win while the fish is down";
    GameController::Revive();
    // The fish needs about three seconds to return: at 2.9 s it is still away, at 3.1 s it is back
    // and the win has been raised. The win is thus tied to the return and not to the Revive event.
    Seconds(2.9f);
    EXPECT_EQ(wins, 0) << "the fish is still on its way back";
    Seconds(0.2f);
    EXPECT_FALSE(PlayerFish().IsDead());
    EXPECT_EQ(wins, 1);
    Seconds(5);
    EXPECT_EQ(wins, 1);
}

TEST_F(GameplayManagerTest, StartsTheMatchMusicAndResetsTheMatchState) {
    // Values left over from an earlier match, set before Begin so that the start has something to
    // clear; bossJustGet goes back to -1 and not to 0, which is a valid boss number.
    MainModel::match.noRevive = true;
    MainModel::match.bossJustGet = 4;
    MainModel::match.isWin = true;
    Begin();
    EXPECT_EQ(MusicClip(), GameConstant::AUDIO_MUSIC_INGAME);
    ASSERT_EQ(SoundsNamed(GameConstant::AUDIO_MUSIC_INGAME).size(), 1u);
    EXPECT_TRUE(SoundsNamed(GameConstant::AUDIO_MUSIC_INGAME)[0]->loop());
    EXPECT_FALSE(MainModel::match.noRevive);
    EXPECT_EQ(MainModel::match.bossJustGet, -1);
    EXPECT_FALSE(MainModel::match.isWin);
    EXPECT_FALSE(pointer->gameObject().activeSelf()) << "the pointer waits for the cage";
}

TEST_F(GameplayManagerTest, TheStopOfTheGameRemovesEveryActor) {
    Begin();
    At(1);
    GameController::StopGame();
    // The removal is checked after a frame, when the destroyed objects are gone and Refs to them
    // read as empty. The fish layer is a child of the container and goes with it.
    Frames(1);
    EXPECT_FALSE(manager->fishContainer);
    EXPECT_FALSE(scene().Find("fish-layer"));
    EXPECT_TRUE(scene().FindObjectsOfType<game::Fish>().empty());
    GameController::StopGame();  // nothing left to remove
    Frames(1);
}

// ---- Bots and mana points ----

TEST_F(GameplayManagerTest, SpawnsOneBotAFrameOutOfViewThenFiftyManaPoints) {
    Begin();
    // One bot appears in the first frame and one more in the next, so the nine bots are spread
    // over frames instead of being made in a single one.
    EXPECT_EQ(bots.size(), 1u);
    Frames(1);
    EXPECT_EQ(bots.size(), 2u);
    Seconds(2);
    EXPECT_EQ(botsWhenComplete, 9);
    EXPECT_EQ(pointsWhenComplete, 50) << "spawning is complete after the last mana point";
    ASSERT_EQ(bots.size(), 9u);
    for (const auto& bot : bots) {
        Vector3 p = bot->transform().position();
        EXPECT_TRUE(InArena(p)) << p.x << ", " << p.y;
        EXPECT_FALSE(game::GameExtension::PointInCameraView(p)) << p.x << ", " << p.y;
        // Bots live under the fish layer inside the container, mana points directly under the
        // manager. The respawn test relies on the latter when it counts the manager's children.
        EXPECT_EQ(bot->transform().parent(), manager->objectFishLayer.get());
    }
    for (const auto& point : points) {
        EXPECT_TRUE(InArena(point->transform().position()));
        EXPECT_EQ(point->transform().parent(), &manager->transform());
    }
}

struct QuotaCase {
    const char* name;
    bool tutorial;
    bool lastGameWin;
    int loseCounter;
    std::int64_t stupidFishAmount;
    // The number of bots expected with canChangeActionRatio 0, out of the nine that are spawned.
    int expectedPassive;
};

class GameplayManagerQuotaTest : public GameplayManagerTest, public testing::WithParamInterface<QuotaCase> {};

TEST_P(GameplayManagerQuotaTest, PassiveBotsFollowTheLosingStreak) {
    const QuotaCase& c = GetParam();
    MainModel::tutorialDone = !c.tutorial;
    MainModel::lastGameWin = c.lastGameWin;
    MainModel::loseCounter = c.loseCounter;
    // The streak needed before passive bots are given out. Reaching it is enough, as the case with
    // loseCounter 3 shows.
    MainModel::loseTimeActiveStupid = 3;
    MainModel::stupidFishAmount = c.stupidFishAmount;
    MainModel::stupidFishTut = 5;
    Begin();
    // A tutorial match spawns no bots until step 6 is complete, so without this event the list
    // would stay empty.
    if (c.tutorial) GameController::TutorialStepComplete(6);
    Seconds(1);
    ASSERT_EQ(bots.size(), 9u);
    EXPECT_EQ(PassiveBots(bots), c.expectedPassive);
    EXPECT_EQ(manager->stupidFishCounter, c.expectedPassive);
}

// The quota of 4 applies with 3 losses but not with 2, and a last win cancels it even at 9 losses.
// A quota of 20 is limited by the 9 bots there are. The tutorial ignores the streak and takes its
// own quota, stupidFishTut, which is 5.
INSTANTIATE_TEST_SUITE_P(Quotas, GameplayManagerQuotaTest,
                         testing::Values(QuotaCase{"losing_streak", false, false, 3, 4, 4},
                                         QuotaCase{"last_won", false, true, 9, 4, 0},
                                         QuotaCase{"streak_too_short", false, false, 2, 4, 0},
                                         QuotaCase{"quota_above_bots", false, false, 5, 20, 9},
                                         QuotaCase{"tutorial_quota", true, true, 0, 0, 5}),
                         [](const testing::TestParamInfo<QuotaCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GameplayManagerTest, AnEatenManaPointComesBackElsewhereSoFiftyStay) {
    Begin();
    Seconds(2);
    ASSERT_EQ(points.size(), 50u);
    Vector3 mouth = PlayerFish().transform().position();
    // Putting five points on the player's fish gets them eaten without any steering; the frames
    // that follow let the contact and the move take place.
    for (size_t i = 0; i < 5; ++i) points[i]->transform().SetPosition(mouth);
    Frames(2);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(points[i]->activeSelf()) << i;
        EXPECT_GT(Vector3::Distance(points[i]->transform().position(), mouth), 200)
            << "eaten and sent elsewhere";
        EXPECT_TRUE(InArena(points[i]->transform().position()));
    }
    Seconds(3);
    // Recorded copies would grow if eaten points were replaced by new ones. A size still at 50
    // shows that the same objects are moved and used again.
    EXPECT_EQ(points.size(), 50u);
    EXPECT_EQ(manager->transform().childCount(), 50);
    for (const auto& point : points) EXPECT_TRUE(point->activeSelf());
}

// ---- The boss and the cage ----

TEST_F(GameplayManagerTest, NoBossInTheFirstSecondsButTheFirstLeadStartsTheCage) {
    Begin();
    At(5);
    // This lead comes too early for a boss but still starts the 10 s wait for the cage, which is
    // therefore due at second 15. hasGirl is set at once, before the cage is visible.
    GameController::PlayerOnTop();
    EXPECT_EQ(bossWarnings, 0);
    EXPECT_TRUE(manager->hasGirl);
    At(14.5f);
    EXPECT_FALSE(jail->gameObject().activeSelf());
    GameController::PlayerOnTop();
    EXPECT_EQ(bossWarnings, 0) << "15 s have not yet gone by";

    At(15.5f);
    EXPECT_TRUE(jail->gameObject().activeSelf()) << "the cage comes 10 s after the first lead";
    GameController::PlayerOnTop();
    EXPECT_EQ(bossWarnings, 1);
    ASSERT_EQ(SoundsNamed(GameConstant::AUDIO_BOSS_APPEAR).size(), 1u);
    EXPECT_TRUE(SoundsNamed(GameConstant::AUDIO_BOSS_APPEAR)[0]->loop());
    EXPECT_EQ(MusicClip(), GameConstant::AUDIO_MUSIC_INGAME) << "the warning is not music";
    // The first boss has only been announced and not yet spawned, and that already blocks a second
    // warning.
    GameController::PlayerOnTop();
    EXPECT_EQ(bossWarnings, 1) << "one boss at a time";
}

TEST_F(GameplayManagerTest, TheBossComesOutOfViewWhenTheWarningEnds) {
    Begin();
    At(16);
    GameController::PlayerOnTop();
    // Raises the spawn event directly, standing in for the end of the warning, so no time has to
    // pass between warning and boss.
    GameController::SpawnBoss();
    ASSERT_EQ(bosses.size(), 1u);
    Vector3 p = bosses[0]->transform().position();
    EXPECT_TRUE(InArena(p));
    EXPECT_FALSE(game::GameExtension::PointInCameraView(p));
    EXPECT_EQ(bosses[0]->transform().parent(), manager->objectFishLayer.get());
    ASSERT_EQ(SoundsNamed(GameConstant::AUDIO_BOSS_APPEAR).size(), 1u);
    // The sound is silenced and not removed: it is still found by name, with volume 0.
    EXPECT_EQ(SoundsNamed(GameConstant::AUDIO_BOSS_APPEAR)[0]->volume(), 0) << "the warning sound stops";

    std::set<FishType> kinds;
    // The template is drawn at random, so one boss proves little. With even odds, 21 bosses of one
    // kind would come up about once in a million runs.
    for (int i = 0; i < 20; ++i) GameController::SpawnBoss();
    for (const auto& boss : bosses) kinds.insert(boss->GetComponent<game::Fish>()->myType);
    EXPECT_EQ(kinds, (std::set<FishType>{FishType::Fish_5, FishType::Fish_9})) << "either template may come";
}

TEST_F(GameplayManagerTest, WithoutBossTemplatesNoBossIsMade) {
    manager->bossPrefabs.clear();
    Begin();
    At(16);
    GameController::PlayerOnTop();
    // Comparing the number of objects in the scene also catches a stray object that the recorded
    // list would miss.
    size_t before = scene().objectCount();
    GameController::SpawnBoss();
    EXPECT_EQ(scene().objectCount(), before);
    ASSERT_EQ(SoundsNamed(GameConstant::AUDIO_BOSS_APPEAR).size(), 1u);
    // The warning sound has to stop even though no boss follows, otherwise it would loop on for
    // the rest of the match.
    EXPECT_EQ(SoundsNamed(GameConstant::AUDIO_BOSS_APPEAR)[0]->volume(), 0);
}

TEST_F(GameplayManagerTest, AfterABossKillTheNextBossWaitsItsCoolDown) {
    Begin();
    At(16);
    GameController::PlayerOnTop();
    ASSERT_EQ(bossWarnings, 1);
    GameController::KillBoss();
    // The kill came at second 16 and the cool-down is 15 s, so a lead at 30.5 is half a second too
    // early and one at 31.5 is accepted.
    At(30.5f);
    GameController::PlayerOnTop();
    EXPECT_EQ(bossWarnings, 1);
    At(31.5f);
    GameController::PlayerOnTop();
    EXPECT_EQ(bossWarnings, 2);
}

TEST_F(GameplayManagerTest, ADeadPlayerCallsNoBoss) {
    Begin();
    At(16);
    PlayerFish().isDead = true;
    GameController::PlayerOnTop();
    EXPECT_EQ(bossWarnings, 0);
    PlayerFish().isDead = false;
    // The refused call leaves nothing behind: once the player is alive again the next lead brings
    // the warning at once, with no cool-down to wait for.
    GameController::PlayerOnTop();
    EXPECT_EQ(bossWarnings, 1);
}

TEST_F(GameplayManagerTest, TheCageHoldsAnUnownedBossOnTheSeaFloorAndThePointerShowsIt) {
    // Boss numbers run from 0 to girlBossAmount inclusive, seven in this case. With 0, 2 and 5
    // owned the cage may hold 1, 3, 4 or 6.
    MainModel::girlBossAmount = 6;
    MainModel::gotBosses = {0, 2, 5};
    Begin();
    std::set<int> skins;
    std::set<int> xs;
    for (int i = 0; i < 400; ++i) {
        // Called directly, which passes over both the 10 s delay and the limit of one cage per
        // match, so the random draw can be sampled 400 times.
        manager->SpawnGirl();
        skins.insert(jail->myBossType);
        Vector3 local = jail->transform().localPosition();
        // x is a whole number from -5500 up to but not including 5500, measured inside the
        // container.
        EXPECT_EQ(local.x, std::floor(local.x));
        EXPECT_GE(local.x, -5500);
        EXPECT_LT(local.x, 5500);
        EXPECT_EQ(local.y, -3300);
        EXPECT_EQ(local.z, 0);
        xs.insert(static_cast<int>(local.x));
    }
    EXPECT_EQ(skins, (std::set<int>{1, 3, 4, 6}));
    EXPECT_LT(*xs.begin(), -5000) << "the draw spreads over the whole floor";
    EXPECT_GT(*xs.rbegin(), 5000);
    EXPECT_TRUE(jail->gameObject().activeSelf());
    EXPECT_TRUE(pointer->gameObject().activeSelf());
    // The container stands at (100, 50), so a cage at local y -3300 has world y -3250. Handing the
    // local position to the pointer would make it aim beside the cage.
    EXPECT_EQ(pointer->targetPos, jail->transform().position()) << "the world position of the cage";
    EXPECT_NE(pointer->targetPos, jail->transform().localPosition());
}

TEST_F(GameplayManagerTest, NoCageWhenEveryBossIsOwned) {
    MainModel::girlBossAmount = 6;
    // Seven entries are needed to own everything, because number 6 counts as well.
    MainModel::gotBosses = {0, 1, 2, 3, 4, 5, 6};
    Begin();
    GameController::PlayerOnTop();
    At(11);
    // hasGirl is set by the lead itself and says nothing about whether a cage appeared; myBossType
    // stays at -1 when nobody is left to hold.
    EXPECT_TRUE(manager->hasGirl);
    EXPECT_FALSE(jail->gameObject().activeSelf());
    EXPECT_FALSE(pointer->gameObject().activeSelf());
    EXPECT_EQ(jail->myBossType, -1);
}

TEST_F(GameplayManagerTest, TheCageIsPlacedOncePerMatch) {
    Begin();
    GameController::PlayerOnTop();
    At(11);
    ASSERT_TRUE(jail->gameObject().activeSelf());
    Vector3 placed = jail->transform().localPosition();
    GameController::PlayerOnTop();
    // Eleven seconds after the second lead, longer than the 10 s delay, so a second placement
    // would have happened by now.
    At(22);
    EXPECT_EQ(jail->transform().localPosition(), placed);
}

// ---- Treasure keys ----

struct KeyCase {
    const char* name;
    float keyAt;  // seconds into the match when the key delta arrives
    // A positive delta means a key was collected and ends the attempts; a negative one means a key
    // was spent and leaves them running.
    int delta;
    size_t expectedKeys;
};

class GameplayManagerKeyTest : public GameplayManagerTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(GameplayManagerKeyTest, ThreeAttemptsUntilAKeyIsCollected) {
    const KeyCase& c = GetParam();
    // The default length of 60 s would end the match before the third attempt at second 75.
    manager->sessionTime = 90;
    manager->fakePlayerAmount = 0;
    Begin();
    At(c.keyAt);
    GameController::UpdateKeyTreasure(c.delta);
    At(80);
    EXPECT_EQ(keys.size(), c.expectedKeys);
}

// Attempts come at 25, 50 and 75 s. A key collected at 10 s prevents all three, at 30 s one has
// already come, and at 60 s two have. Spending a key at 30 s changes nothing, so all three come.
INSTANTIATE_TEST_SUITE_P(Keys, GameplayManagerKeyTest,
                         testing::Values(KeyCase{"collected_before_the_first", 10, 1, 0},
                                         KeyCase{"collected_before_50_s", 30, 1, 1},
                                         KeyCase{"collected_before_75_s", 60, 1, 2},
                                         KeyCase{"spent_key", 30, -1, 3}),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GameplayManagerTest, KeyAttemptsComeAtTwentyFiveFiftyAndSeventyFiveSecondsFromTheFloor) {
    manager->sessionTime = 90;
    manager->fakePlayerAmount = 0;
    Begin();
    std::vector<size_t> counts;
    // Each attempt is bracketed by half a second on either side, and 89.5 shows that no fourth key
    // comes before the match ends at 90.
    for (float at : {24.5f, 25.5f, 49.5f, 50.5f, 74.5f, 75.5f, 89.5f}) {
        At(at);
        counts.push_back(keys.size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 1, 2, 2, 3, 3}));
    for (const auto& key : keys) {
        Vector3 p = key->transform().position();
        EXPECT_EQ(p.x, std::floor(p.x));
        EXPECT_GE(p.x, -6300);
        EXPECT_LT(p.x, 6300);
        EXPECT_EQ(p.y, KEY_START_Y);
        // Keys have no parent, so the position read above is the place they were sent from,
        // unaffected by the container's offset.
        EXPECT_EQ(key->transform().parent(), nullptr);
    }
    EXPECT_NE(keys[0]->transform().position().x, keys[1]->transform().position().x) << "each from its own x";
}

// ---- The tutorial ----

TEST_F(GameplayManagerTest, TheTutorialMatchWaitsForTheLastStep) {
    MainModel::tutorialDone = false;
    Begin();
    At(3);
    // The full length is shown at the start, but the first tick, 59, is held back until step 6.
    EXPECT_EQ(clock, std::vector<int>{60}) << "the clock waits";
    EXPECT_TRUE(bots.empty());
    EXPECT_EQ(MusicClip(), "");

    EXPECT_FALSE(player->gameObject().activeSelf());
    // Step 0 brings the player's fish into view, while step 3 starts nothing here; only step 6
    // lets the match begin.
    GameController::TutorialStepComplete(0);
    EXPECT_TRUE(player->gameObject().activeSelf());
    GameController::TutorialStepComplete(3);
    EXPECT_TRUE(bots.empty());

    GameController::TutorialStepComplete(6);
    // No frame runs between the event and this check, so the first tick, the music and the stored
    // flag must all come from the event call itself.
    EXPECT_EQ(clock, (std::vector<int>{60, 59}));
    EXPECT_EQ(MusicClip(), GameConstant::AUDIO_MUSIC_INGAME);
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstant::PLAYER_PREF_TUTORIAL_DONE, 0), 1);
    // isTut stays set after the tutorial has been stored as done, so the running match can still
    // be told apart as the tutorial match when it ends.
    EXPECT_TRUE(manager->isTut);
    Seconds(2);
    EXPECT_EQ(bots.size(), 9u);
    EXPECT_EQ(pointsWhenComplete, 50);
}

struct TutorialWinCase {
    const char* name;
    bool tutorial;
    bool playerDead;
    // The event names expected in each of the two channels; an empty list means that nothing at
    // all may be sent.
    std::vector<std::string> reported;
};

class GameplayManagerTutorialWinTest : public GameplayManagerTest,
                                       public testing::WithParamInterface<TutorialWinCase> {};

// Only a tutorial match that ends with the player alive reports the tutorial win; a normal win does not.
TEST_P(GameplayManagerTutorialWinTest, ATutorialWonAliveIsReportedToAnalyticsAndAttribution) {
    // Created before the match begins, so that events sent at the start would be caught as well.
    test::EventCapture capture;
    MainModel::tutorialDone = !GetParam().tutorial;
    manager->fakePlayerAmount = 0;
    Begin();
    if (GetParam().tutorial) GameController::TutorialStepComplete(6);
    PlayerFish().isDead = GetParam().playerDead;
    // One second more than the 60 s match, counted after step 6, which is when a tutorial match
    // starts its clock.
    Seconds(61);
    EXPECT_EQ(capture.Names("analytics"), GetParam().reported);
    EXPECT_EQ(capture.Names("attribution"), GetParam().reported);
}

// The tutorial flag and the living player are both needed: dropping either one leaves the report
// empty.
INSTANTIATE_TEST_SUITE_P(Ends, GameplayManagerTutorialWinTest,
                         testing::Values(TutorialWinCase{"tutorial_won", true, false, {"WIN_TUTORIAL"}},
                                         TutorialWinCase{"tutorial_died", true, true, {}},
                                         TutorialWinCase{"normal_won", false, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
