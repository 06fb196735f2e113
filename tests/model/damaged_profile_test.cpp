/*
 * Puts bad values into the player preferences, loads the profile and checks that the model ends up
 * with values the game can use. The results are read both from the static fields of MainModel and
 * from the store, because a repair has to reach the two of them. Where reports matter, stderr is
 * captured around the load and its newlines are counted, so one report stands for one line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/storage/player_prefs.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "support/model_fixture.h"

using namespace game;
using engine::PlayerPrefs;
using K = GameConstant;

namespace {

// Counts newline characters, so silence gives 0 and a report is counted once its line is ended.
long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// A profile edited by hand or damaged, loaded with the shipped content: each case gives playable values and
// at most one line per damaged key.
class DamagedProfileTest : public test::ModelTest {
protected:
    // Loads the content and the profile as start-up does; returns what was said on stderr.
    std::string Load() {
        // GoogleTest allows one stderr capture at a time, so the capture is opened and closed
        // within this method and callers can load again in a loop.
        testing::internal::CaptureStderr();
        MainModel::LoadConfig(engine::Resources::LoadText("Fake_Name.json").value_or("{}"));
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(DamagedProfileTest, ASkinNoRowHasBecomesTheStarterOneAndIsSavedSo) {
    struct Case {
        int fish, sword;
        long lines;
    };
    // The values sit on both sides of the limits: fish run from 1 to 23 and swords from 1 to 15.
    // {999, 0} damages both keys and expects two lines, while {23, 15} is the highest good pair
    // and expects none.
    for (const Case& c : std::vector<Case>{{0, 1, 1}, {24, 1, 1}, {999, 0, 2}, {-7, 16, 2}, {23, 15, 0}}) {
        SCOPED_TRACE(std::to_string(c.fish) + "/" + std::to_string(c.sword));
        // Both skin keys are rewritten in each round, so a value repaired in the round before
        // cannot hide a failure.
        PlayerPrefController::SetPlayerFishType(c.fish);
        PlayerPrefController::SetPlayerSwordType(c.sword);
        std::string err = Load();
        EXPECT_EQ(Lines(err), c.lines) << err;
        bool fishKnown = c.fish >= 1 && c.fish <= 23, swordKnown = c.sword >= 1 && c.sword <= 15;
        EXPECT_EQ(MainModel::currentFish, fishKnown ? c.fish : 1);
        EXPECT_EQ(MainModel::currentSword, swordKnown ? c.sword : 1);
        // The arena reads the store directly, and the next save must not write the bad value back.
        EXPECT_EQ(PlayerPrefController::GetPlayerFishType(), MainModel::currentFish);
        EXPECT_EQ(PlayerPrefController::GetPlayerSwordType(), MainModel::currentSword);
        MainModel::SaveAllInfor();
        EXPECT_EQ(PlayerPrefController::GetPlayerFishType(), MainModel::currentFish);
    }
}

TEST_F(DamagedProfileTest, ListsDropTypesNoRowHas) {
    struct Case {
        const std::string* key;
        std::string stored;
        std::vector<int> expected;
        std::vector<int>* list;
    };
    // Unknown types go, while order and duplicates stay: "1,24,5,-7,5" becomes 1, 5, 5. If nothing
    // is left, the list falls back to the starter, so "0,999" becomes 1. In the boss list 0 is a
    // valid entry and is kept.
    const std::vector<Case> cases = {
        {&K::PLAYER_PREF_UNLOCKED_FISHES, "1,24,5,-7,5", {1, 5, 5}, &MainModel::unlockedFishes},
        {&K::PLAYER_PREF_GOT_FISHES, "0,999", {1}, &MainModel::gotFishes},
        {&K::PLAYER_PREF_UNLOCKED_SWORDS, "3,16", {3}, &MainModel::unlockedSwords},
        {&K::PLAYER_PREF_GOT_SWORDS, "-1", {1}, &MainModel::gotSwords},
        {&K::PLAYER_PREF_GOT_BOSS, "0,3,77", {0, 3}, &MainModel::gotBosses},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.key);
        // Clearing the store leaves this key as the single damaged one, so the one expected line
        // must belong to it.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(*c.key, c.stored);
        std::string err = Load();
        EXPECT_EQ(*c.list, c.expected);
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_NE(err.find(*c.key), std::string::npos) << err;
    }
}

TEST_F(DamagedProfileTest, AHugeStoredNameIsCutToWhatTheNameFieldTakes) {
    const std::size_t max = PlayerPrefController::USER_NAME_MAX_CHARS;
    PlayerPrefController::SetUserName(std::string(10'000'000, 'x'));
    // The getter already returns the cut name before any load. The load after it still reports the
    // key once, and then the store itself holds the short text.
    EXPECT_EQ(PlayerPrefController::GetUserName(), std::string(max, 'x'));
    EXPECT_EQ(Lines(Load()), 1);
    EXPECT_EQ(PlayerPrefs::GetString(K::PLAYER_PREF_USER_NAME), std::string(max, 'x'))
        << "the saves stay small";
    // Cut between characters, never inside one: each "ọ" is three bytes.
    std::string accented;
    // Builds max + 4 characters, which is 3 * (max + 4) bytes. The limit counts characters, so the
    // expected result is the first 3 * max bytes; a limit in bytes would keep a third of that.
    for (std::size_t i = 0; i < max + 4; ++i) accented += "\xe1\xbb\x8d";
    PlayerPrefController::SetUserName(accented);
    EXPECT_EQ(PlayerPrefController::GetUserName(), accented.substr(0, 3 * max));
    PlayerPrefController::SetUserName("Linh");
    EXPECT_EQ(PlayerPrefController::GetUserName(), "Linh");
}

TEST_F(DamagedProfileTest, CountersAtTheLimitStayThere) {
    struct Case {
        const std::string* key;
        int* field;
        void (*add)(int);
    };
    const std::vector<Case> cases = {
        {&K::PLAYER_PREF_TOTAL_HEAD, &MainModel::totalHead, MainModel::AddTotalHead},
        {&K::PLAYER_PREF_TOTAL_BOSS_KILLED, &MainModel::totalBossKilled, MainModel::AddTotalBossKilled},
        {&K::PLAYER_PREF_TOTAL_LEVEL_PLAYED, &MainModel::totalLevelPlayed, MainModel::AddTotalLevelPlayed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.key);
        // INT_MAX + 1 is signed overflow, which C++ leaves undefined, so the add functions have to
        // stop at the limit. The value is stored first and loaded into the field, which is the way
        // a damaged profile would bring it in.
        PlayerPrefs::SetInt(*c.key, INT_MAX);
        MainModel::LoadUserInfor();
        c.add(1);
        EXPECT_EQ(*c.field, INT_MAX);
        EXPECT_EQ(PlayerPrefs::GetInt(*c.key), INT_MAX);
    }
}

}  // namespace
