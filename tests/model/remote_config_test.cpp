/*
 * Launches an engine with a RemoteConfig manager fed from a local JSON file and checks what
 * arrives in the static fields of MainModel. Launch is the common path: it builds a new engine,
 * creates the manager and steps frames until the values are applied. The activated values live in
 * a file in the scratch directory, which is how a later launch in the same test can see them.
 * Since the model's fields outlive the engine, the fixture saves them before a test and restores
 * them after it.
 */
#include "model/remote_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"
#include "support/event_capture.h"

using game::MainModel;
using game::RemoteConfig;

namespace {

// The model's remote-configured fields, put back after each test.
struct RemoteFields {
    // These initialisers run when the fixture is built, before the test body, so they hold the
    // values from before any launch.
    std::int64_t reviveUnlimitTime = MainModel::reviveUnlimitTime, maxReviveTime = MainModel::maxReviveTime,
                 winShowRating = MainModel::winShowRating, winToUnlockMap = MainModel::winToUnlockMap,
                 loseTimeActiveStupid = MainModel::loseTimeActiveStupid,
                 stupidFishAmount = MainModel::stupidFishAmount, stupidFishTut = MainModel::stupidFishTut,
                 interStartCondition = MainModel::interStartCondition,
                 minigameDuration = MainModel::minigameDuration;
    std::vector<std::string> difficultLevels = MainModel::difficultLevels;
    bool showNoInternet = MainModel::showNoInternet;

    // Must cover every field saved above; one left out would leak its remote value into later
    // tests.
    void Restore() const {
        MainModel::reviveUnlimitTime = reviveUnlimitTime;
        MainModel::maxReviveTime = maxReviveTime;
        MainModel::winShowRating = winShowRating;
        MainModel::winToUnlockMap = winToUnlockMap;
        MainModel::loseTimeActiveStupid = loseTimeActiveStupid;
        MainModel::stupidFishAmount = stupidFishAmount;
        MainModel::stupidFishTut = stupidFishTut;
        MainModel::interStartCondition = interStartCondition;
        MainModel::minigameDuration = minigameDuration;
        MainModel::difficultLevels = difficultLevels;
        MainModel::showNoInternet = showNoInternet;
    }
};

// Values chosen to stand apart from the defaults, such as 2 revives against 1 and a duration of 3
// against 999, so a key that was not applied shows up.
const char* const ALL_KEYS = R"({
    "SHOW_INTER_AT_LEVEL": 4, "REVIVE_UNLIMITED_BEFORE": 30, "NUMBER_REVIVE": 2,
    "NUMBER_WIN_SHOW_POP_UP_RATE": 5, "DIFFICULT_WIN_RATE": "0,2,4", "WIN_UNLOCK_MAP": 6,
    "SHOW_NO_INTERNET": false, "STUPID_FISH_AMOUNT": 2, "LOSE_ACTIVE_STUPID_FISH": 4,
    "STUPID_FISH_TUT": 3, "MINIGAME_PROGRESS_CONDITION": 70, "MINI_GAME_DURATION": 3})";

class RemoteConfigTest : public test::EngineTest {
protected:
    ~RemoteConfigTest() override { saved.Restore(); }

    // A launch of the game: a fresh engine whose manager fetches from `source`, stepped until the values are
    // in (a fetch on another thread answers within a few frames; a missing source at once).
    void Launch(const std::string& source) {
        // Assigning the new engine directly would construct it before the old one is destroyed,
        // leaving two alive for a moment.
        eng.reset();  // one engine at a time
        eng = std::make_unique<engine::Engine>();
        // The second path stays the same for all launches of a test, so values activated by one
        // launch are there for the next.
        RemoteConfig& manager = RemoteConfig::CreateIn(engine::SceneManager::persistentScene(), source,
                                                       (scratch / "active.json").string());
        // The limit makes a lost answer fail after about ten seconds of sleeping instead of
        // hanging the run.
        for (int i = 0; i < 2000 && !manager.applied(); ++i) {
            Frames(1);
            if (!manager.applied()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A fatal assertion leaves just this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(manager.applied()) << "the remote values never arrived";
    }

    RemoteFields saved;
    test::ScratchDir scratch{"remote-config"};
};

TEST_F(RemoteConfigTest, TheModelStartsFromTheRegisteredDefaults) {
    // Looked at before any launch: the model holds the defaults without a manager having run.
    EXPECT_EQ(MainModel::difficultLevels, (std::vector<std::string>{"0", "1"}));
    // A source that does not exist still ends in applied(), with the defaults in place.
    Launch((scratch / "missing.json").string());
    EXPECT_EQ(MainModel::difficultLevels, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(MainModel::maxReviveTime, 1);
    EXPECT_EQ(MainModel::winToUnlockMap, 3);
    EXPECT_TRUE(MainModel::showNoInternet);
    EXPECT_EQ(MainModel::minigameDuration, 999);
}

TEST_F(RemoteConfigTest, ActivatedValuesReachTheModelAndTheNextLaunch) {
    test::ScratchDir::Write(scratch / "rc.json", ALL_KEYS);
    Launch((scratch / "rc.json").string());
    // The same checks run for both launches, so the label tells which one failed.
    auto check = [](const char* launch) {
        EXPECT_EQ(MainModel::reviveUnlimitTime, 30) << launch;
        EXPECT_EQ(MainModel::maxReviveTime, 2) << launch;
        EXPECT_EQ(MainModel::winShowRating, 5) << launch;
        EXPECT_EQ(MainModel::winToUnlockMap, 6) << launch;
        EXPECT_EQ(MainModel::stupidFishAmount, 2) << launch;
        EXPECT_EQ(MainModel::stupidFishTut, 3) << launch;
        EXPECT_EQ(MainModel::loseTimeActiveStupid, 4) << launch;
        // This field is fed by MINIGAME_PROGRESS_CONDITION, despite the different name.
        EXPECT_EQ(MainModel::interStartCondition, 70) << launch;
        EXPECT_EQ(MainModel::minigameDuration, 3) << launch;
        EXPECT_FALSE(MainModel::showNoInternet) << launch;
        EXPECT_EQ(MainModel::difficultLevels, (std::vector<std::string>{"0", "2", "4"})) << launch;
    };
    check("the fetching launch");

    // Puts the old values back so that the second check can't pass on what the first launch left
    // in the static fields.
    saved.Restore();
    Launch((scratch / "missing.json").string());
    check("the next launch, with nothing to fetch");
}

TEST_F(RemoteConfigTest, BadValuesKeepTheDefaultAndCountsAreClamped) {
    // Numbers out of range are moved to the nearest limit: -5 becomes 0, a map unlock of 0 becomes
    // 1, 100000 fish become 100 and a condition of 150 becomes 100. Values of the wrong kind, such
    // as "lots", 2.5, "perhaps" or a list, leave the default.
    test::ScratchDir::Write(scratch / "rc.json", R"({
        "REVIVE_UNLIMITED_BEFORE": -5, "NUMBER_REVIVE": "lots", "NUMBER_WIN_SHOW_POP_UP_RATE": -1,
        "WIN_UNLOCK_MAP": 0, "STUPID_FISH_AMOUNT": 100000, "STUPID_FISH_TUT": -2,
        "LOSE_ACTIVE_STUPID_FISH": 2.5, "MINIGAME_PROGRESS_CONDITION": 150,
        "MINI_GAME_DURATION": 99999999999, "SHOW_NO_INTERNET": "perhaps", "DIFFICULT_WIN_RATE": [1]})");
    // Capturing has to start before the launch, because the complaint about a bad value is written
    // while the values are applied.
    testing::internal::CaptureStderr();
    Launch((scratch / "rc.json").string());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(MainModel::reviveUnlimitTime, 0);
    EXPECT_EQ(MainModel::maxReviveTime, 1) << "not a number: the default";
    EXPECT_EQ(MainModel::winShowRating, 0);
    EXPECT_EQ(MainModel::winToUnlockMap, 1);
    EXPECT_EQ(MainModel::stupidFishAmount, 100);
    EXPECT_EQ(MainModel::stupidFishTut, 0);
    EXPECT_EQ(MainModel::loseTimeActiveStupid, 3) << "not a whole number: the default";
    EXPECT_EQ(MainModel::interStartCondition, 100);
    // 99999999999 fits the 64-bit field but is held to the 32-bit maximum, 2147483647.
    EXPECT_EQ(MainModel::minigameDuration, std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(MainModel::showNoInternet);
    EXPECT_EQ(MainModel::difficultLevels, (std::vector<std::string>{"0", "1"}));
    // An adjusted value is reported under its key, so the 0 for the map unlock leaves a trace.
    EXPECT_NE(err.find("WIN_UNLOCK_MAP"), std::string::npos) << err;
}

// Each comma separates two pieces, even empty ones, so "1," gives "1" and "". Text that is blank
// as a whole gives no pieces, yet a space beside a digit stays in its piece. No engine is needed,
// hence no fixture.
TEST(RemoteConfigDifficultyTest, SplitsAtEveryCommaAndKeepsPiecesAsTheyStand) {
    const struct {
        const char* text;
        std::vector<std::string> levels;
    } cases[] = {
        {"0,1", {"0", "1"}},      {"  \t ", {}}, {"", {}},          {"0, 1", {"0", " 1"}},
        {"2,,3", {"2", "", "3"}}, {"5", {"5"}},  {"1,", {"1", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoteConfig::DifficultLevels(c.text), c.levels) << '"' << c.text << '"';
}

TEST_F(RemoteConfigTest, ASecondManagerNeverFetches) {
    test::ScratchDir::Write(scratch / "rc.json", ALL_KEYS);
    engine::Scene& persistent = engine::SceneManager::persistentScene();
    RemoteConfig& first = RemoteConfig::CreateIn(persistent, (scratch / "missing.json").string(), "");
    // The second call hands back the existing manager and ignores its own source, although that
    // file is there and holds other values.
    EXPECT_EQ(&RemoteConfig::CreateIn(persistent, (scratch / "rc.json").string(), ""), &first);
    // A stray copy in a scene stays idle: it neither fetches nor writes the model.
    scene().CreateGameObject("Stray").AddComponent<RemoteConfig>();
    for (int i = 0; i < 2000 && !first.applied(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Extra frames after the first manager is done give a late write from the stray copy time to
    // show.
    Frames(10);
    EXPECT_EQ(persistent.FindObjectsOfType<RemoteConfig>().size(), 1u);
    // The ignored file sets NUMBER_REVIVE to 2, so a 1 here shows that it was never applied.
    EXPECT_EQ(MainModel::maxReviveTime, 1);
}

}  // namespace
