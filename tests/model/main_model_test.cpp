/*
 * Takes the static MainModel through the life of a profile: loading and saving it, drawing the
 * fish and swords to offer, unlocking them from counters, and making the bots of a match. The
 * state lives in static fields and in PlayerPrefs, so the fixture installs small tables before a
 * test body runs and the tests set the fields they depend on. The FindNext functions fill the
 * picks, ApplyUnlockRule turns a pick whose amount is reached into an unlocked entry, and
 * LoadUserInfor clears or restores the picks. Two further fixtures cover spawn points outside the
 * camera view and the completion of a line-up.
 */
#include "model/main_model.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/render/camera.h"
#include "engine/resources/json_reader.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/random.h"
#include "model/game_extension.h"
#include "model/player_pref_controller.h"
#include "support/model_fixture.h"

using namespace game;
using engine::JsonReader;
using engine::PlayerPrefs;
using nlohmann::json;

namespace {

// A small model: fish 1 starter, fish 2 and 3 by heads, 4 by bosses, 5 by matches; three swords.
class MainModelTest : public test::ModelTest {
protected:
    // Replaces the tables before each test body, so lookups see these five fish and three swords
    // instead of the shipped content.
    MainModelTest() { LoadTables(); }

    // Static and without side effects outside the two tables, so a test can call it again in the
    // middle of a loop.
    static void LoadTables() {
        json fish = json::array();
        auto row = [&](int type, int condition, int amount) {
            fish.push_back({{"fishType", type},
                            {"fishName", "F" + std::to_string(type)},
                            {"head", "head_" + std::to_string(type)},
                            {"conditionType", condition},
                            {"headToUnlock", amount},
                            {"shieldOffset", {{"x", 0}, {"y", 0}}},
                            {"boosterType", 0},
                            {"canBuyByCoin", false}});
        };
        // The order of the rows matters as much as their values: row 1 is what a search falls back
        // to, and among locked rows of one kind the earlier is picked first.
        row(1, 0, 0);
        row(2, 0, 10);
        row(3, 0, 20);
        row(4, 1, 2);
        row(5, 2, 3);
        MainModel::fishLevelConfig = FishLevelConfig::FromJson(JsonReader("f", json{{"configs", fish}}));
        json swords = json::array();
        // Sword amounts rise with the type: 10, 20 and 30 heads.
        for (int t = 1; t <= 3; ++t)
            swords.push_back({{"swordType", t},
                              {"swordName", "S" + std::to_string(t)},
                              {"headOffset", {{"x", 0}, {"y", 0}}},
                              {"headToUnlock", 10 * t}});
        MainModel::swordConfig = SwordConfig::FromJson(JsonReader("s", json{{"swords", swords}}));
    }

    // Turns a pick into a plain number for comparing; 0 means no pick, which is unambiguous
    // because the types in these tables start at 1.
    static int Type(const std::optional<FishConfig>& c) { return c ? ToInt(c->fishType) : 0; }
    static int Type(const std::optional<Sword>& s) { return s ? ToInt(s->swordType) : 0; }
};

TEST_F(MainModelTest, FirstRunProfileHasTheStarterOnly) {
    MainModel::LoadUserInfor();
    EXPECT_EQ(MainModel::currentFish, 1);
    EXPECT_EQ(MainModel::currentSword, 1);
    EXPECT_EQ(MainModel::unlockedFishes, std::vector<int>{1});
    EXPECT_EQ(MainModel::unlockedSwords, std::vector<int>{1});
    EXPECT_EQ(MainModel::gotFishes, std::vector<int>{1});
    EXPECT_EQ(MainModel::gotSwords, std::vector<int>{1});
    // The boss list starts with 0, unlike the other lists, which start with the starter's type 1.
    EXPECT_EQ(MainModel::gotBosses, std::vector<int>{0});
    EXPECT_FALSE(MainModel::tutorialDone);
    EXPECT_FALSE(MainModel::firstMove);
    EXPECT_EQ(MainModel::totalHead + MainModel::totalBossKilled + MainModel::totalLevelPlayed, 0);
    EXPECT_EQ(PlayerPrefController::GetUserRank(), 10000);
    EXPECT_EQ(PlayerPrefController::GetUserName(), "player");
}

TEST_F(MainModelTest, ProfileRoundTripsThroughTheStoreInTheListTextForm) {
    MainModel::totalHead = 7;
    MainModel::totalCoin = 321;
    MainModel::winCounter = 1;
    MainModel::currentFish = 5;
    // The repeated 5 is there to show that lists are stored as they are, without sorting or
    // dropping duplicates.
    MainModel::gotFishes = {1, 5, 5};
    MainModel::gotBosses = {0, 3};
    MainModel::SaveAllInfor();
    EXPECT_EQ(PlayerPrefs::GetString("got-fishes"), "1,5,5");
    EXPECT_EQ(PlayerPrefs::GetString("got-boss"), "0,3");
    EXPECT_EQ(PlayerPrefs::GetInt("player-total-coin"), 7) << "heads live under the coin-looking key";
    EXPECT_EQ(PlayerPrefs::GetInt("total-coin"), 321);
    EXPECT_EQ(PlayerPrefs::GetInt("win-time"), 1);
    // Emptying the fields first means that the values checked after the load can have come from
    // the store alone.
    MainModel::gotFishes.clear();
    MainModel::gotBosses.clear();
    MainModel::totalHead = 0;
    MainModel::LoadUserInfor();
    EXPECT_EQ(MainModel::gotFishes, (std::vector<int>{1, 5, 5}));
    EXPECT_EQ(MainModel::gotBosses, (std::vector<int>{0, 3}));
    EXPECT_EQ(MainModel::totalHead, 7);
    EXPECT_EQ(MainModel::currentFish, 5);
}

TEST_F(MainModelTest, EmptyListIsNotWrittenAndKeepsItsStoredValue) {
    PlayerPrefs::SetString("got-swords", "1,2");
    // Saving skips an empty list, so the text stored earlier survives. It also means that clearing
    // a list in memory and saving does not clear it in the profile.
    MainModel::gotSwords.clear();
    MainModel::SaveAllInfor();
    EXPECT_EQ(PlayerPrefs::GetString("got-swords"), "1,2");
}

TEST_F(MainModelTest, FlagsLoadAsEqualsOne) {
    // This single call is enough for firstMove and firstSlide to load as true too, so a player
    // past the tutorial is not taught them again.
    PlayerPrefController::SetTutorialDone();
    PlayerPrefs::SetInt("swap-controller", 2);  // only 1 means on
    MainModel::LoadUserInfor();
    EXPECT_TRUE(MainModel::tutorialDone);
    EXPECT_TRUE(MainModel::firstMove);
    EXPECT_TRUE(MainModel::firstSlide);
    EXPECT_FALSE(MainModel::swapController);
}

TEST_F(MainModelTest, FirstHeadOfferNeverNamesTheStarterAndSetsTreasurePrizes) {
    std::set<std::string> kinds;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // A fresh store for each seed removes what the round before may have saved, and loading
        // from it leaves no picks, so FindNextReward really draws.
        engine::PlayerPrefs::Install(std::make_unique<engine::MemoryPrefsStore>());
        MainModel::LoadUserInfor();  // a fresh install: nothing picked yet
        LoadTables();
        MainModel::FindNextReward();
        // Comparing the two flags for inequality is an exclusive or: it fails both when no offer
        // was made and when fish and sword were offered together.
        ASSERT_NE(MainModel::nextFish.has_value(), MainModel::nextSword.has_value()) << "exactly one offer";
        if (MainModel::nextFish) {
            kinds.insert("fish");
            // Fish 1 is already unlocked, and fish 4 and 5 are not earned by heads, so the
            // candidates are 2 and 3, taken in table order.
            EXPECT_EQ(Type(MainModel::nextFish), 2);
            EXPECT_EQ(Type(MainModel::nextTwoFish), 3);
        } else {
            kinds.insert("sword");
            EXPECT_EQ(Type(MainModel::nextSword), 2);
            EXPECT_EQ(Type(MainModel::nextTwoSword), 3);
        }
        // Prizes come after the offers; with only two head fish the fish prize falls back to row 1.
        EXPECT_EQ(Type(MainModel::fishTreasure), MainModel::nextFish ? 1 : 2);
        // The sword prize works the same way. A sword offer has used up 2 and 3, which leaves the
        // fallback row 1; after a fish offer no sword is taken yet, so the prize is sword 2.
        EXPECT_EQ(Type(MainModel::swordTreasure), MainModel::nextSword ? 1 : 2);
    }
    // Twenty seeds have to produce both kinds, otherwise one branch above would never have been
    // checked.
    EXPECT_EQ(kinds.size(), 2u) << "the coin lands both ways";
}

TEST_F(MainModelTest, StandingOfferAndPrizesStayUntilUnlocked) {
    // Sword 3 is not what a fresh draw would give (that would be 2), so finding it afterwards
    // proves that the offer was kept.
    MainModel::nextSword = *MainModel::swordConfig.GetConfigByType(SwordType::Sword_3);
    MainModel::fishTreasure.reset();
    MainModel::FindNextReward();
    EXPECT_EQ(Type(MainModel::nextSword), 3);
    EXPECT_FALSE(MainModel::nextFish);
    // Prizes are drawn together with a fresh offer, so while an offer stands an empty prize stays
    // empty.
    EXPECT_FALSE(MainModel::fishTreasure);
}

TEST_F(MainModelTest, FishPicksExcludeThePicksBeforeThem) {
    // The argument says which picks to leave out: 0 none, 1 the current nextFish, 2 also
    // nextTwoFish. The result of one call therefore has to be assigned before the next is made, or
    // the same fish would come back.
    MainModel::nextFish = MainModel::FindNextFish(0);
    MainModel::nextTwoFish = MainModel::FindNextFish(1);
    EXPECT_EQ(Type(MainModel::nextFish), 2);
    EXPECT_EQ(Type(MainModel::nextTwoFish), 3);
    EXPECT_EQ(Type(MainModel::FindNextFish(2)), 1) << "no third head fish: the first row";
    // Fish 3 is now the single locked head fish. Once it is the offer, a second pick finds nothing
    // and gets row 1, although that one is already owned.
    MainModel::unlockedFishes = {1, 2};
    MainModel::nextFish = MainModel::FindNextFish(0);
    EXPECT_EQ(Type(MainModel::nextFish), 3);
    EXPECT_EQ(Type(MainModel::FindNextFish(1)), 1) << "one candidate left: the table's first row";
    EXPECT_EQ(Type(MainModel::FindNextFish(7)), 3) << "other values act as 0";
}

TEST_F(MainModelTest, LastSwordBecomesTheOfferWhenAllOthersAreUnlocked) {
    MainModel::unlockedSwords = {1, 2};
    // Sword 3 is the one still locked. With all three unlocked, the search returns the first row
    // instead of nothing, so a returned pick does not prove that something is still to be earned.
    EXPECT_EQ(Type(MainModel::FindNextSword(0)), 3);
    MainModel::unlockedSwords = {1, 2, 3};
    EXPECT_EQ(Type(MainModel::FindNextSword(0)), 1);
}

TEST_F(MainModelTest, BossAndLevelPicksTakeTheFirstLockedRowOfTheirKind) {
    // Unlike the head picks, these two searches store their result in nextBossFish and
    // nextLevelFish themselves.
    MainModel::FindNextBossSkin();
    MainModel::FindNextLevelSkin();
    EXPECT_EQ(Type(MainModel::nextBossFish), 4);
    EXPECT_EQ(Type(MainModel::nextLevelFish), 5);
    MainModel::unlockedFishes = {1, 4, 5};
    // The reset is needed because a pick that is set is not drawn again. With fish 4 unlocked no
    // boss fish is left, and the pick stays empty: there is no fallback row here, unlike for head
    // offers.
    MainModel::nextBossFish.reset();
    MainModel::FindNextBossSkin();
    EXPECT_FALSE(MainModel::nextBossFish);
    EXPECT_EQ(Type(MainModel::nextLevelFish), 5) << "a set pick is kept";
}

TEST_F(MainModelTest, UnlockRuleRestartsCountersAtZeroWithoutCarry) {
    MainModel::nextFish = MainModel::FindNextFish(0);  // fish 2 needs 10 heads
    MainModel::FindNextBossSkin();                     // fish 4 needs 2 bosses
    MainModel::FindNextLevelSkin();                    // fish 5 needs 3 matches
    // 8 + 5 = 13 heads pass the 10 needed, 1 boss stays below 2, and 3 matches meet 3 exactly, so
    // one call covers exceeding, missing and just reaching an amount.
    MainModel::totalHead = 8;
    MainModel::AddTotalHead(5);
    MainModel::AddTotalBossKilled(1);
    MainModel::totalLevelPlayed = 3;
    MainModel::UnlockResult r = MainModel::ApplyUnlockRule();
    EXPECT_EQ(r.headReward, 2);
    EXPECT_TRUE(r.headRewardIsFish);
    // 0 in the result means that nothing was unlocked on that track.
    EXPECT_EQ(r.bossFish, 0);
    EXPECT_EQ(r.levelFish, 5);
    EXPECT_EQ(MainModel::totalHead, 0) << "13 heads against 10 do not carry 3";
    // A counter restarts only when its own pick is unlocked; the boss kill stays and counts
    // towards the next check.
    EXPECT_EQ(MainModel::totalBossKilled, 1);
    EXPECT_EQ(MainModel::totalLevelPlayed, 0);
    // An unlocked pick is emptied, which lets the next search draw another; the boss pick that was
    // not reached remains.
    EXPECT_FALSE(MainModel::nextFish);
    EXPECT_TRUE(MainModel::nextBossFish);
    EXPECT_EQ(MainModel::unlockedFishes, (std::vector<int>{1, 2, 5}));
    // The test never calls SaveAllInfor, so the rule itself has to have stored the new list and
    // the restarted counter.
    EXPECT_EQ(PlayerPrefs::GetString("unlocked-fishes"), "1,2,5");
    EXPECT_EQ(PlayerPrefs::GetInt("player-total-coin"), 0);
}

TEST_F(MainModelTest, SwordOfferUnlocksBySwordAmount) {
    MainModel::nextSword = MainModel::FindNextSword(0);  // sword 2 needs 20
    MainModel::totalHead = 19;
    // One head short of the amount: no reward, and the offer stays, so the second call can still
    // grant it at 20.
    EXPECT_EQ(MainModel::ApplyUnlockRule().headReward, 0);
    MainModel::totalHead = 20;
    MainModel::UnlockResult r = MainModel::ApplyUnlockRule();
    EXPECT_EQ(r.headReward, 2);
    EXPECT_FALSE(r.headRewardIsFish);
    EXPECT_EQ(MainModel::unlockedSwords, (std::vector<int>{1, 2}));
}

TEST_F(MainModelTest, DifficultyIsTheIndexOfTheFirstEntryEqualToTheWinCount) {
    struct Case {
        std::vector<std::string> levels;
        int wins;
        int level;
        int stored;  // -1: nothing stored
    };
    // The entries are compared as text, so " 1" does not match one win. Duplicates resolve to the
    // first: with "3", "5", "3", three wins give index 0. Without a match the level becomes 0 and
    // nothing is stored.
    for (const Case& c : std::vector<Case>{{{"0", "1"}, 1, 1, 1},
                                           {{"0", "1"}, 0, 0, 0},
                                           {{"0", "1"}, 2, 0, -1},
                                           {{"0", " 1"}, 1, 0, -1},
                                           {{}, 0, 0, -1},
                                           {{"3", "5", "3"}, 3, 0, 0},
                                           {{"3", "5", "3"}, 5, 1, 1}}) {
        // Without clearing the store, a level written in an earlier round would be taken for one
        // written in this round.
        PlayerPrefs::DeleteAll();
        // 9 is not an expected result of any row, so a call that left the field untouched would be
        // noticed.
        MainModel::difficultLevel = 9;
        MainModel::difficultLevels = c.levels;
        MainModel::winCounter = c.wins;
        MainModel::GetDifficultLevelByWin();
        EXPECT_EQ(MainModel::difficultLevel, c.level) << "wins " << c.wins;
        // The default of -1 tells "never written" from a stored level 0, which the field alone
        // cannot show.
        EXPECT_EQ(PlayerPrefs::GetInt("difficult-level", -1), c.stored) << "wins " << c.wins;
    }
}

TEST_F(MainModelTest, BotsTakeNamesFromTheListAndPointsFrom50To99) {
    // Two names for nine bots: when the list is too short, names have to repeat, and the line-up
    // is still filled completely.
    MainModel::fakeNameConfig = R"({"Name":[{"id":1,"name":"Reefer"},{"id":2,"name":"Gill"}]})";
    MainModel::LoadFakePlayer();
    MainModel::LoadFakePlayer();  // the list is cleared, not appended
    ASSERT_EQ(MainModel::fakePlayers.size(), 9u);
    for (const FakePlayer& p : MainModel::fakePlayers) {
        EXPECT_TRUE(p.fakePlayerName == "Reefer" || p.fakePlayerName == "Gill");
        EXPECT_GE(p.fakePlayerPoint, 50);
        EXPECT_LE(p.fakePlayerPoint, 99);
        EXPECT_GE(p.fakePlayerFishType, 1);
        // The upper limits 5 and 3 are the sizes of the test tables, so the bots' skins are drawn
        // from the loaded rows.
        EXPECT_LE(p.fakePlayerFishType, 5);
        EXPECT_GE(p.fakePlayerSwordType, 1);
        EXPECT_LE(p.fakePlayerSwordType, 3);
    }
}

// With enough names in the list no two bots of a lobby share one.
TEST_F(MainModelTest, BotsOfOneLobbyHaveDifferentNames) {
    // Assembles {"Name":[{"id":0,"name":"Bot0"}, ...]} with twelve entries, three more than the
    // nine bots need.
    std::string names = R"({"Name":[)";
    for (int i = 0; i < 12; ++i) {
        const std::string id = std::to_string(i);
        names.append(i ? "," : "")
            .append(R"({"id":)")
            .append(id)
            .append(R"(,"name":"Bot)")
            .append(id)
            .append(R"("})");
    }
    MainModel::fakeNameConfig = names + "]}";
    // Repeated because a single lobby could be free of duplicates by luck: nine independent draws
    // from twelve names are all different in about 1.5 percent of cases, so twenty lobbies in a
    // row would not be.
    for (int lobby = 0; lobby < 20; ++lobby) {
        MainModel::LoadFakePlayer();
        std::set<std::string> seen;
        for (const FakePlayer& p : MainModel::fakePlayers) seen.insert(p.fakePlayerName);
        EXPECT_EQ(seen.size(), MainModel::fakePlayers.size()) << "lobby " << lobby;
    }
}

TEST_F(MainModelTest, EmptyNameListsFallBackToGeneratedNames) {
    // Four ways to have no usable name: no list, text that is not JSON, an empty list, and an
    // entry without a name.
    for (std::string text : {"{}", "not json", R"({"Name":[]})", R"({"Name":[{"id":1}]})"}) {
        MainModel::fakeNameConfig = text;
        std::string name = MainModel::GetRandomFakeName();
        // rfind with position 0 tests the prefix alone. Together with the length of 10, this means
        // "Player" followed by four more characters.
        EXPECT_EQ(name.rfind("Player", 0), 0u) << text;
        EXPECT_EQ(name.size(), 10u) << name;
    }
    // fakeNameConfig still holds the last unusable text from the loop, so a region without names
    // ends at a generated one.
    EXPECT_EQ(MainModel::GetNameByRegion("Nowhere").rfind("Player", 0), 0u);
    MainModel::fakeNameConfig = R"({"Name":[{"id":1,"name":"Reefer"}]})";
    EXPECT_EQ(MainModel::GetNameByRegion("Nowhere"), "Reefer")
        << "the bot list serves a region without names";
}

TEST_F(MainModelTest, FlagsAreFoundByExactRegionNameElseTheDefault) {
    auto flag = [](const char* n) { return std::make_shared<const engine::Sprite>(engine::Sprite{n}); };
    // Without any flags there is no region to draw, and the answer is an empty string.
    EXPECT_EQ(MainModel::GetRandomRegion(), "");
    MainModel::regionFlags = {flag("Vietnam"), flag("Japan")};
    MainModel::defaulFlag = flag("DefaultFlag");
    // Regions have no list of their own here: the sprite's name is the region's name, so renaming
    // a flag sprite also renames its region.
    EXPECT_EQ(MainModel::GetFlagByRegion("Japan")->name, "Japan");
    EXPECT_EQ(MainModel::GetFlagByRegion("japan")->name, "DefaultFlag");
    std::set<std::string> drawn;
    // Fifty draws from two regions; with even chances, missing one of them is practically
    // impossible.
    for (int i = 0; i < 50; ++i) drawn.insert(MainModel::GetRandomRegion());
    EXPECT_EQ(drawn, (std::set<std::string>{"Vietnam", "Japan"}));
}

// Picks are drawn from a profile's unlocks: another profile loaded (a new player) draws its own.
TEST_F(MainModelTest, LoadingAProfileStartsThePicksOver) {
    LoadTables();
    // All head fish are unlocked, so the searches below fall back to row 1. That is enough here,
    // since the picks merely have to be set before the load.
    MainModel::unlockedFishes = {1, 2, 3};
    MainModel::nextFish = MainModel::FindNextFish(0);
    MainModel::nextBossFish = MainModel::FindNextFish(0);
    MainModel::swordTreasure = MainModel::FindNextSword(2);
    // Makes sure that the picks exist, otherwise finding them empty after the load would prove
    // nothing.
    ASSERT_TRUE(MainModel::nextFish && MainModel::nextBossFish && MainModel::swordTreasure);
    // An empty store plays the new player: it has no saved picks to restore, so the old ones must
    // be gone after the load.
    engine::PlayerPrefs::Install(std::make_unique<engine::MemoryPrefsStore>());
    MainModel::LoadUserInfor();
    EXPECT_FALSE(MainModel::nextFish || MainModel::nextBossFish || MainModel::swordTreasure);
    EXPECT_EQ(MainModel::unlockedFishes, std::vector<int>{1});
    MainModel::FindNextReward();
    EXPECT_NE(MainModel::nextFish.has_value(), MainModel::nextSword.has_value()) << "drawn afresh: one offer";
}

// The standing head offer and the chest's prizes are kept with the profile: a restart keeps them.
TEST_F(MainModelTest, TheHeadOfferAndThePrizesSurviveARestart) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "fish offer" : "sword offer");
        // Removes the picks of the round before; otherwise a fish offer would still stand next to
        // the sword offer of the second round.
        MainModel::ClearPicks();
        if (kind == 0) {
            MainModel::nextFish = MainModel::FindNextFish(0);
            MainModel::nextTwoFish = MainModel::FindNextFish(1);
        } else {
            MainModel::nextSword = MainModel::FindNextSword(0);
            MainModel::nextTwoSword = MainModel::FindNextSword(1);
        }
        // The prizes are drawn after the offers, because argument 2 leaves out the picks that are
        // set by then.
        MainModel::fishTreasure = MainModel::FindNextFish(2);
        MainModel::swordTreasure = MainModel::FindNextSword(2);
        MainModel::totalHead = 7;
        MainModel::SaveAllInfor();
        // Only the types are remembered, with 0 for an empty pick, so the comparison also proves
        // that empty picks come back empty.
        const std::vector<int> picks{Type(MainModel::nextFish),     Type(MainModel::nextTwoFish),
                                     Type(MainModel::fishTreasure), Type(MainModel::nextSword),
                                     Type(MainModel::nextTwoSword), Type(MainModel::swordTreasure)};
        MainModel::ClearPicks();
        MainModel::LoadUserInfor();
        EXPECT_EQ(MainModel::totalHead, 7);
        EXPECT_EQ((std::vector<int>{Type(MainModel::nextFish), Type(MainModel::nextTwoFish),
                                    Type(MainModel::fishTreasure), Type(MainModel::nextSword),
                                    Type(MainModel::nextTwoSword), Type(MainModel::swordTreasure)}),
                  picks);
        // A restored offer has to count as standing, so this call must not replace it by a draw.
        MainModel::FindNextReward();
        EXPECT_EQ(Type(MainModel::nextFish), picks[0]) << "the kept offer stands";
        EXPECT_EQ(Type(MainModel::nextSword), picks[3]);
    }
}

// Stored picks that the tables cannot hold are not used: a new offer is drawn.
TEST_F(MainModelTest, DamagedStoredPicksAreDrawnAfresh) {
    // Examples: "9,0,0,0,0,0" names a fish that is not in the table, and "2,3" has two numbers
    // where six are stored. Both fish in "2,3" exist, yet neither is used: damaged text is dropped
    // as a whole.
    for (const char* stored : {"9,0,0,0,0,0", "2,0,0,1,0,0", "2,3", "x", "0,0,0,0,0,7"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString("head-picks", stored);
        testing::internal::CaptureStderr();
        MainModel::LoadUserInfor();
        // The report has to contain the key, so that it can be traced to the stored value.
        EXPECT_NE(testing::internal::GetCapturedStderr().find("head-picks"), std::string::npos);
        EXPECT_FALSE(MainModel::nextFish || MainModel::nextTwoFish || MainModel::fishTreasure ||
                     MainModel::nextSword || MainModel::nextTwoSword || MainModel::swordTreasure);
    }
}

// With nothing left to unlock on one track, the offer is always the other's (the first row of a finished
// track, already owned, would stand for ever); with both finished the coin decides as before.
TEST_F(MainModelTest, AFinishedTrackLeavesTheOfferToTheOther) {
    struct Case {
        const char* name;
        // Fish 1, 2 and 3 are enough to finish the head track: 4 and 5 are still locked, but they
        // are earned by bosses and matches and cannot be a head offer.
        std::vector<int> fishes, swords;
        bool fishOffer, swordOffer;  // which offers may come
    };
    // clang-format off
    const Case cases[] = {
        {"head fish finished", {1, 2, 3}, {1}, false, true},
        {"swords finished", {1}, {1, 2, 3}, true, false},
        {"both open", {1}, {1}, true, true},
        {"both finished", {1, 2, 3}, {1, 2, 3}, true, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool sawFish = false, sawSword = false;
        // Each seed gives one offer, and the two flags collect which kinds came up. With an even
        // coin, 24 seeds would miss one side about once in eight million runs.
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            engine::Random::InitState(seed);
            // A standing offer would be kept, so without clearing the picks all seeds would report
            // the first result.
            MainModel::ClearPicks();
            MainModel::unlockedFishes = c.fishes;
            MainModel::unlockedSwords = c.swords;
            MainModel::FindNextReward();
            sawFish = sawFish || MainModel::nextFish.has_value();
            sawSword = sawSword || MainModel::nextSword.has_value();
        }
        EXPECT_EQ(sawFish, c.fishOffer);
        EXPECT_EQ(sawSword, c.swordOffer);
    }
}

}  // namespace

namespace {

// Places a main camera over the arena and asks MainModel for spawn points, using
// GameExtension::PointInCameraView as the judge of what is visible.
class RandomPosOutOfViewTest : public test::ModelTest {
protected:
    engine::Camera& MakeCamera(float x, float y, float size) {
        engine::GameObject& go = scene().CreateGameObject("camera");
        go.SetTag(engine::Camera::MAIN_CAMERA_TAG);
        go.transform().SetPosition({x, y, -10});
        engine::Camera& cam = go.AddComponent<engine::Camera>();
        cam.orthographicSize = size;
        cam.SetPixelSize(1920, 1080);
        return cam;
    }
};

TEST_F(RandomPosOutOfViewTest, NeverInsideTheViewAndAlwaysInsideTheArena) {
    // The view reaches 2400 up and down and 4266.7 to each side, so it covers x from -3266.7 to
    // 5266.7 and y from -2900 to 1900. That is about 44 percent of the arena, so 500 draws meet
    // the rejection case many times.
    MakeCamera(1000, -500, 2400);  // a large view: many draws land inside it
    for (int i = 0; i < 500; ++i) {
        engine::Vector3 p = MainModel::RandomPosOutOfView();
        ASSERT_FALSE(GameExtension::PointInCameraView(p)) << p.x << "," << p.y;
        ASSERT_LE(std::abs(p.x), 6800);
        ASSERT_LE(std::abs(p.y), 3400);
        ASSERT_EQ(p.z, 0);
    }
}

TEST_F(RandomPosOutOfViewTest, ViewCoveringTheArenaStillTerminatesAtTheFarCorner) {
    // The view is larger than the arena, so no draw can succeed and the search must give up by
    // itself. It then returns the corner farthest from the camera: at (100, 50) the left edge is
    // 6900 away and the right 6700, so both coordinates are negative.
    MakeCamera(100, 50, 100000);
    engine::Vector3 p = MainModel::RandomPosOutOfView();
    EXPECT_EQ(p, engine::Vector3(-6800, -3400, 0));
}

}  // namespace

namespace {

struct LineUpCase {
    int present;     // identities left in the list
    bool fromLobby;  // the lobby made them
    int amount;      // bots the match spawns
};

class CompleteLineUpTest : public MainModelTest, public ::testing::WithParamInterface<LineUpCase> {};

// The lobby's identities are kept in their order and just the missing ones are drawn after them; a match no
// lobby preceded draws its whole line-up nine at a time, whatever an earlier load left in the list.
TEST_P(CompleteLineUpTest, KeepsTheLobbysLineUpAndDrawsOnlyWhatIsMissing) {
    MainModel::fakePlayers.clear();
    for (int i = 0; i < GetParam().present; ++i) {
        FakePlayer p;
        // The "lobby" prefix marks identities that were there before the call, so kept and newly
        // drawn ones can be told apart below.
        p.fakePlayerName = "lobby" + std::to_string(i);
        MainModel::fakePlayers.push_back(p);
    }
    MainModel::lineUpFromLobby = GetParam().fromLobby;
    // Uses up the flag: whatever its value was, it is false afterwards, so the next match without
    // a lobby draws its own bots.
    MainModel::CompleteLineUp(GetParam().amount);
    EXPECT_FALSE(MainModel::lineUpFromLobby) << "the match has taken the lobby's line-up";
    // A lobby flag with an empty list keeps nothing and is treated like a match without a lobby.
    const bool kept = GetParam().fromLobby && GetParam().present > 0;
    // Rounds up to whole groups of nine by integer division: 20 bots give (20 + 8) / 9 = 3 groups,
    // so 27 identities, and 9 bots give exactly 9.
    const int nines = (GetParam().amount + 8) / 9 * 9;
    // A kept line-up is filled up but not shortened: 4 present for 9 gives 9, 9 present for 12
    // gives 12, and 12 present for 9 stays at 12.
    const int expected = kept ? std::max(GetParam().present, GetParam().amount) : nines;
    ASSERT_EQ(static_cast<int>(MainModel::fakePlayers.size()), expected);
    for (int i = 0; i < expected; ++i) {
        const std::string& name = MainModel::fakePlayers[static_cast<size_t>(i)].fakePlayerName;
        // Kept identities must stand at their old index; the others need a name, and one without
        // the marker, so leftovers cannot pass as fresh draws.
        if (kept && i < GetParam().present)
            EXPECT_EQ(name, "lobby" + std::to_string(i));
        else
            EXPECT_FALSE(name.empty() || name.rfind("lobby", 0) == 0) << i;
    }
    // The list is static and outlives the fixture, so it is emptied for the tests that follow.
    MainModel::fakePlayers.clear();
}

// The last two cases have identities in the list but no lobby: the 9 or 3 left over are thrown
// away and nine fresh ones drawn.
INSTANTIATE_TEST_SUITE_P(LineUps, CompleteLineUpTest,
                         ::testing::Values(LineUpCase{0, true, 9}, LineUpCase{9, true, 9},
                                           LineUpCase{9, true, 12}, LineUpCase{4, true, 9},
                                           LineUpCase{0, false, 20}, LineUpCase{12, true, 9},
                                           LineUpCase{9, false, 9}, LineUpCase{3, false, 9}));

}  // namespace
