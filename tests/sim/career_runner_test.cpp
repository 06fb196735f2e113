#include "sim/career_runner.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "model/game_types.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"

namespace {

namespace fs = std::filesystem;
using game::CareerMatch;
using game::CareerReport;
using game::MainModel;

// Careers on the game's own content with shorter matches (the arena's values say how long a match lasts),
// each profile in a scratch data directory of its own, gone afterwards.
class CareerTest : public ::testing::Test {
protected:
    static constexpr int SHORT_MATCH_SECONDS = 15;

    CareerTest()
        : previous(engine::Resources::ContentDirectory()),
          scratch(fs::temp_directory_path() / ("reefblade-career-" + std::to_string(::getpid()))) {
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        fs::copy(previous, scratch / "content", fs::copy_options::recursive);
        const fs::path arena = scratch / "content" / "scenes" / "arena.json";
        nlohmann::json values = nlohmann::json::parse(std::ifstream(arena));
        values["match"]["sessionTime"] = SHORT_MATCH_SECONDS;
        std::ofstream(arena) << values.dump();
        engine::Resources::SetContentDirectory(scratch / "content");
    }
    ~CareerTest() override {
        engine::Resources::SetContentDirectory(previous);
        fs::remove_all(scratch);
    }

    game::SimOptions Options(std::uint64_t seed, const std::string& profile = "") const {
        game::SimOptions options;
        options.seed = seed;
        if (!profile.empty()) options.dataDir = (scratch / profile).string();
        return options;
    }

    // A career of `matches` matches, on a profile that `setUp` may shape before the menu opens.
    static CareerReport Career(const game::SimOptions& options, int matches,
                               const std::function<void()>& setUp = {}) {
        game::CareerRunner runner(options);
        if (setUp) {
            setUp();
            MainModel::SaveAllInfor();
        }
        CareerReport report;
        EXPECT_TRUE(runner.Play(matches, report)) << "the career never stalls";
        return report;
    }

    // Everything but the machine's time.
    static std::string Text(CareerReport report) {
        report.wallMs = 0;
        std::string text;
        for (const CareerMatch& match : report.matches) text += match.ToJson() + "\n";
        return text + report.SummaryJson();
    }

    // A profile that has played the tutorial: its careers open on the menu (and so the shop) first.
    static void FinishTutorial() {
        game::PlayerPrefController::SetTutorialDone();
        MainModel::tutorialDone = MainModel::firstMove = MainModel::firstSlide = true;
    }

    fs::path previous;
    fs::path scratch;
};

bool Has(const std::vector<int>& list, int type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// The same arguments give the same career, to the byte; another seed gives another. (Longer careers are
// compared by the continuation below.)
TEST_F(CareerTest, TheSameSeedGivesTheSameCareer) {
    const std::string first = Text(Career(Options(3), 1));
    EXPECT_EQ(Text(Career(Options(3), 1)), first);
    EXPECT_NE(Text(Career(Options(4), 1)), first);
}

// A career stopped after some matches and continued by a new boot on the profile it saved reports what
// one run of all the matches reports.
TEST_F(CareerTest, AStoppedCareerContinuesFromTheSavedProfileAsOneRun) {
    CareerReport continued;
    {
        // The stop falls after the guided first match, once a head offer stands (the offer is part of
        // what the profile must keep).
        game::CareerRunner first(Options(5, "stopped"));
        ASSERT_TRUE(first.Play(1, continued));
        while (continued.matches.size() < 6 && !(MainModel::nextFish || MainModel::nextSword))
            ASSERT_TRUE(first.Play(1, continued));
        ASSERT_TRUE(MainModel::nextFish || MainModel::nextSword) << "a head offer stands at the stop";
    }
    const int stoppedAfter = static_cast<int>(continued.matches.size());
    {
        game::CareerRunner second(Options(5, "stopped"));
        ASSERT_TRUE(second.Play(1, continued));
    }
    ASSERT_TRUE(fs::exists(scratch / "stopped" / "prefs.json"));
    EXPECT_EQ(Text(continued), Text(Career(Options(5, "whole"), stoppedAfter + 1)));
}

// Each match is booked into the profile as the report says: the heads (the kills, the chest's heads,
// doubled when the double heads were taken) toward the head offer, the boss kills toward the boss skin
// and one match toward the level skin; a track whose skin unlocked starts again at 0.
TEST_F(CareerTest, EachMatchIsBookedIntoTheTracksAsReported) {
    game::CareerRunner runner(Options(7));
    struct Tracks {
        int heads = 0, bosses = 0, levels = 0, wins = 0;
    } before;
    int checked = 0;
    runner.onMatch = [&](const CareerMatch& match) {
        SCOPED_TRACE("match " + std::to_string(match.match));
        auto unlockedOf = [&](game::ConditionType kind) {
            for (const std::string& unlock : match.unlocks) {
                const int type = std::stoi(unlock.substr(unlock.find(' ') + 1));
                if (unlock.starts_with("sword")) {
                    if (kind == game::ConditionType::Head) return true;
                    continue;
                }
                const game::FishConfig* row = MainModel::fishLevelConfig.GetConfigByInt(type);
                if (unlock.starts_with("fish") && row && row->conditionType == kind) return true;
            }
            return false;
        };
        EXPECT_GE(match.heads, match.kills);
        // The chest's prizes join the unlocked lists too, beside the head offer's.
        if (!match.chestOpened) {
            EXPECT_EQ(MainModel::totalHead,
                      unlockedOf(game::ConditionType::Head) ? 0 : before.heads + match.heads);
        }
        EXPECT_EQ(MainModel::totalBossKilled,
                  unlockedOf(game::ConditionType::Boss) ? 0 : before.bosses + match.bossKills);
        EXPECT_EQ(MainModel::totalLevelPlayed,
                  unlockedOf(game::ConditionType::Level) ? 0 : before.levels + 1);
        EXPECT_EQ(MainModel::winCounter, before.wins + (match.won ? 1 : 0));
        before = {MainModel::totalHead, MainModel::totalBossKilled, MainModel::totalLevelPlayed,
                  MainModel::winCounter};
        ++checked;
    };
    CareerReport report;
    ASSERT_TRUE(runner.Play(3, report));
    EXPECT_EQ(checked, 3);
    EXPECT_GT(report.matches.size(), 0u);
    for (const auto& [type, after] : report.fishUnlocked) EXPECT_TRUE(Has(MainModel::unlockedFishes, type));
    for (const auto& [type, after] : report.swordUnlocked) EXPECT_TRUE(Has(MainModel::unlockedSwords, type));
}

// A fresh profile's career opens with the guided first match; with the race due after every match, each
// later match begins with the bonus race, and the race's growth and boosters are spent by the match after it.
TEST_F(CareerTest, AFreshCareerPlaysTheTutorialFirstAndTheRaceWhenDue) {
    game::SimOptions options = Options(13);
    options.raceEvery = 0;
    const CareerReport report = Career(options, 3);
    ASSERT_EQ(report.matches.size(), 3u);
    EXPECT_TRUE(report.matches[0].tutorial);
    EXPECT_FALSE(report.matches[0].bonusRace) << "the first launch goes from loading to the tutorial";
    for (size_t i = 1; i < report.matches.size(); ++i) {
        SCOPED_TRACE("match " + std::to_string(i));
        EXPECT_FALSE(report.matches[i].tutorial);
        EXPECT_TRUE(report.matches[i].bonusRace);
    }
    EXPECT_EQ(report.tutorials(), 1);
    EXPECT_EQ(report.bonusRaces(), 2);
    EXPECT_TRUE(MainModel::tutorialDone);
    EXPECT_EQ(MainModel::playerMBonusScale, 0) << "the last race's growth was spent by its match";
}

// The shop on the way to a match: every fish it hands over is taken, the coins buy the coin-priced fish
// while they last (cheapest first, all cost the same), and the best fish owned is chosen.
struct ShopCase {
    const char* name;
    int coins;
    std::vector<int> unlockedNotOwned;
    std::vector<int> bought;  // in the order bought
    int coinsAfter;
};

void PrintTo(const ShopCase& c, std::ostream* out) { *out << c.name; }

class CareerShopTest : public CareerTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(CareerShopTest, TheCoinsBuyWhatTheyAfford) {
    const ShopCase& c = GetParam();
    const CareerReport report = Career(Options(9), 1, [&c] {
        FinishTutorial();
        MainModel::totalCoin = c.coins;
        for (int type : c.unlockedNotOwned) MainModel::unlockedFishes.push_back(type);
    });
    std::vector<int> bought;
    int spent = 0;
    for (const game::CareerPurchase& purchase : report.purchases) {
        EXPECT_EQ(purchase.kind, "fish");
        EXPECT_EQ(purchase.match, 0);
        bought.push_back(purchase.type);
        spent += purchase.price;
    }
    EXPECT_EQ(bought, c.bought);
    EXPECT_EQ(report.coinsSpent, spent);
    EXPECT_EQ(report.matches.front().coinsAfter, c.coinsAfter);
    std::vector<int> owned{1};
    for (int type : c.bought) {
        EXPECT_TRUE(Has(MainModel::gotFishes, type));
        owned.push_back(type);
    }
    int best = 1;
    for (const game::FishConfig& row : MainModel::fishLevelConfig.configs)
        if (Has(owned, game::ToInt(row.fishType))) best = game::ToInt(row.fishType);
    EXPECT_EQ(MainModel::currentFish, best) << "the fish furthest down the table owned before the match";
}

// Fish 2 is given for an ad (given at once with ads off); fish 3, 7 and 11 cost 1000 coins each.
INSTANTIATE_TEST_SUITE_P(Cases, CareerShopTest,
                         ::testing::Values(ShopCase{"UntilTheCoinsRunOut", 2500, {11, 7, 3}, {3, 7}, 500},
                                           ShopCase{"TooFewCoins", 999, {3}, {}, 999},
                                           ShopCase{"AdFishIsGiven", 0, {2}, {2}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three keys held when the match ends open the treasure chest first: one box a key, until the chest lets
// the player go back; its heads are booked with the match's.
struct ChestCase {
    const char* name;
    int keysBefore;
};

void PrintTo(const ChestCase& c, std::ostream* out) { *out << c.name; }

class CareerChestTest : public CareerTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(CareerChestTest, ThreeKeysOpenTheChest) {
    const int keys = GetParam().keysBefore;
    const CareerReport report = Career(Options(11), 1, [keys] { MainModel::keyTreasure = keys; });
    const CareerMatch& match = report.matches.front();
    const bool chest = std::min(3, keys + match.keysEarned) >= 3;
    EXPECT_EQ(match.chestOpened, chest);
    EXPECT_EQ(match.keysHeld, chest ? 0 : keys + match.keysEarned) << "each box takes one key";
    if (chest) {
        EXPECT_GT(match.heads, match.kills) << "three boxes hold at least one box of heads";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CareerChestTest,
                         ::testing::Values(ChestCase{"NoKey", 0}, ChestCase{"ThreeKeys", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
