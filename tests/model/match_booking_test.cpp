/*
 * Drives the booking of finished matches through the shared static state of MainModel and compares
 * counters, unlock results and saved heads with tables of cases. A case loads its target tables,
 * sets the unlocked lists, picks the skins on offer, fills the counters and then books. That order
 * matters, because the picks are drawn from the tables and the unlocked lists, and booking judges
 * the counters against the picks. The fixture does the loading and picking, so the cases hold just
 * numbers. The state outlives a case, so each one sets afresh what it relies on.
 */
#include "model/match_booking.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/player_prefs.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "support/model_fixture.h"

using namespace game;

namespace {

// Tables with the targets each case needs: fish 1 starter, 2 and 3 by heads, 4 by bosses, 5 by matches;
// swords 1 (starter), 2 and 3 by heads. With everything unlocked the picks fall back to the starter rows,
// which a case may give a target.
class MatchBookingTest : public test::ModelTest {
protected:
    // The defaults let a case name just the target it studies: {.boss = 0} still leaves fish 2 at
    // 20 heads and the level skin at 3 matches.
    struct Targets {
        int fish1 = 0, fish2 = 20, fish3 = 20, boss = 2, level = 3, sword1 = 0, sword2 = 20, sword3 = 30;
    };

    void LoadTables(const Targets& t) {
        // headToUnlock holds the target whatever the condition is, so the Boss row counts boss
        // kills in it and the Level row counts matches.
        auto fish = [](int type, ConditionType condition, int amount) {
            FishConfig row;
            row.fishType = static_cast<FishType>(type);
            row.conditionType = condition;
            row.headToUnlock = amount;
            return row;
        };
        // Assigning the whole list drops the rows of the case before, including any target it had
        // overridden.
        MainModel::fishLevelConfig.configs = {
            fish(1, ConditionType::Head, t.fish1), fish(2, ConditionType::Head, t.fish2),
            fish(3, ConditionType::Head, t.fish3), fish(4, ConditionType::Boss, t.boss),
            fish(5, ConditionType::Level, t.level)};
        auto sword = [](int type, int amount) {
            Sword row;
            row.swordType = static_cast<SwordType>(type);
            row.headToUnlock = amount;
            return row;
        };
        MainModel::swordConfig.swords = {sword(1, t.sword1), sword(2, t.sword2), sword(3, t.sword3)};
    }

    // The picks a match starts with: the head offer as a fish (or a sword), the boss and level skins.
    static void Pick(bool sword) {
        // Both head offers are cleared first because just one is set below; a sword left from an
        // earlier case would otherwise stand beside the fish.
        MainModel::nextFish.reset();
        MainModel::nextSword.reset();
        if (sword)
            MainModel::nextSword = MainModel::FindNextSword(0);
        else
            MainModel::nextFish = MainModel::FindNextFish(0);
        MainModel::nextBossFish.reset();
        MainModel::nextLevelFish.reset();
        MainModel::FindNextBossSkin();
        MainModel::FindNextLevelSkin();
    }
};

// The first pass books heads and boss kills; the doubled pass adds the heads again, never the boss kills.
TEST_F(MatchBookingTest, SingleAndDoubledPasses) {
    // The rewards are skin numbers, with 0 for none. Worked through for the fish reached by
    // doubling: 14 stored plus 3 is 17, short of 20, and the second 3 makes 20, so fish 2 unlocks
    // and the counter returns to 0.
    const struct {
        const char* what;
        int storedHeads, storedBosses, levelPlayed;
        int heads, bossKills;
        bool doubled;
        int headsAfter, bossesAfter, levelAfter;
        int headReward, bossReward, levelReward;
    } cases[] = {
        {"a loss of 3 kills", 10, 0, 1, 3, 0, false, 13, 0, 1, 0, 0, 0},
        {"the same doubled", 10, 0, 1, 3, 0, true, 16, 0, 1, 0, 0, 0},
        {"a boss kill is booked once", 0, 1, 1, 2, 1, true, 4, 0, 1, 0, 4, 0},
        {"one boss kill of two, doubled", 0, 0, 1, 2, 1, true, 4, 1, 1, 0, 0, 0},
        {"the doubled pass reaches the fish", 14, 0, 1, 3, 0, true, 0, 0, 1, 2, 0, 0},
        {"8 kills, 15 stored of 20: no carry", 15, 0, 1, 8, 0, false, 0, 0, 1, 2, 0, 0},
        {"the level skin at its third match", 0, 0, 3, 0, 0, false, 0, 0, 0, 0, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTables({});
        MainModel::unlockedFishes = {1};
        Pick(false);
        MainModel::totalHead = c.storedHeads;
        MainModel::totalBossKilled = c.storedBosses;
        // Book takes no match count, so this number already includes the match being booked: 3
        // meets the target of 3 without any gain.
        MainModel::totalLevelPlayed = c.levelPlayed;
        MainModel::UnlockResult first = MatchBooking::Book(c.heads, c.bossKills);
        // Value-initialised, so a case without a doubled pass adds zeros to the sums below.
        MainModel::UnlockResult second{};
        if (c.doubled) second = MatchBooking::BookDoubledHeads(c.heads);
        EXPECT_EQ(MainModel::totalHead, c.headsAfter);
        EXPECT_EQ(MainModel::totalBossKilled, c.bossesAfter);
        EXPECT_EQ(MainModel::totalLevelPlayed, c.levelAfter);
        // Either pass may bring the unlock, so the two results are added; a skin handed out by
        // both would show as twice its number.
        EXPECT_EQ(first.headReward + second.headReward, c.headReward);
        EXPECT_EQ(first.bossFish + second.bossFish, c.bossReward);
        EXPECT_EQ(first.levelFish + second.levelFish, c.levelReward);
        // The sum of both passes can't tell which one unlocked the boss skin, so the second is
        // checked alone.
        EXPECT_EQ(second.bossFish, 0) << "the doubled pass never unlocks a boss skin";
        EXPECT_EQ(engine::PlayerPrefs::GetInt(GameConstant::PLAYER_PREF_TOTAL_HEAD), c.headsAfter) << "saved";
    }
}

// Each track against targets of 0, not reached, reached, and with everything of its kind unlocked already.
TEST_F(MatchBookingTest, TheUnlockRulePerTrack) {
    enum class Track { FishHeads, SwordHeads, Boss, Level };
    const struct {
        const char* what;
        Track track;
        // Overrides of the default targets; {} keeps them all.
        Targets targets;
        std::vector<int> unlockedFish, unlockedSwords;
        // The stored value goes into the counter of the case's own track. Level rows gain 0
        // because the match is already in the stored count.
        int stored, gain;
        int unlocked;  // 0: nothing
    } cases[] = {
        {"fish, target 0", Track::FishHeads, {.fish2 = 0}, {1}, {1}, 5, 3, 0},
        {"fish, not reached", Track::FishHeads, {}, {1}, {1}, 5, 3, 0},
        {"fish, reached", Track::FishHeads, {}, {1}, {1}, 15, 5, 2},
        {"fish, all unlocked", Track::FishHeads, {.fish1 = 10}, {1, 2, 3, 4, 5}, {1}, 50, 50, 0},
        {"sword, target 0", Track::SwordHeads, {.sword2 = 0}, {1}, {1}, 0, 0, 0},
        {"sword, not reached", Track::SwordHeads, {}, {1}, {1}, 10, 9, 0},
        {"sword, reached", Track::SwordHeads, {}, {1}, {1}, 10, 10, 2},
        {"sword, all unlocked", Track::SwordHeads, {.sword1 = 10}, {1}, {1, 2, 3}, 50, 50, 0},
        {"boss, target 0", Track::Boss, {.boss = 0}, {1}, {1}, 0, 1, 0},
        {"boss, not reached", Track::Boss, {}, {1}, {1}, 0, 1, 0},
        {"boss, reached", Track::Boss, {}, {1}, {1}, 1, 1, 4},
        {"level, target 0", Track::Level, {.level = 0}, {1}, {1}, 2, 0, 0},
        {"level, not reached", Track::Level, {}, {1}, {1}, 2, 0, 0},
        {"level, reached", Track::Level, {}, {1}, {1}, 3, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTables(c.targets);
        MainModel::unlockedFishes = c.unlockedFish;
        MainModel::unlockedSwords = c.unlockedSwords;
        Pick(c.track == Track::SwordHeads);
        // Counters of the other tracks stay at 0, below their default targets, so an unlock can
        // come from the tested track alone.
        MainModel::totalHead = c.track == Track::FishHeads || c.track == Track::SwordHeads ? c.stored : 0;
        MainModel::totalBossKilled = c.track == Track::Boss ? c.stored : 0;
        MainModel::totalLevelPlayed = c.track == Track::Level ? c.stored : 0;
        const bool heads = c.track == Track::FishHeads || c.track == Track::SwordHeads;
        // Copies rather than references, since booking adds to these very lists.
        const std::vector<int> fishBefore = MainModel::unlockedFishes,
                               swordsBefore = MainModel::unlockedSwords;
        // Two matches in a row, the second without gains: nothing unlocks again.
        for (int match = 0; match < 2; ++match) {
            // With fish 2 at 20, 15 + 5 unlocks it in the first match; the second books 0 on a
            // counter that has started over. In the case with everything unlocked, 50 + 50 is far
            // past the starter's target of 10 and must still give nothing.
            const int gain = match == 0 ? c.gain : 0;
            const MainModel::UnlockResult r =
                MatchBooking::Book(heads ? gain : 0, c.track == Track::Boss ? gain : 0);
            const int got = heads ? r.headReward : c.track == Track::Boss ? r.bossFish : r.levelFish;
            EXPECT_EQ(got, match == 0 ? c.unlocked : 0) << "match " << match;
            // An unlock makes the old offer stale, so the second match gets new picks from the
            // grown list, as a new match would.
            if (match == 0) Pick(c.track == Track::SwordHeads);
        }
        // Boss and level skins are fish too, so 4 and 5 land in the fish list; swords have their
        // own.
        const std::vector<int>& list =
            c.track == Track::SwordHeads ? MainModel::unlockedSwords : MainModel::unlockedFishes;
        const std::vector<int>& before = c.track == Track::SwordHeads ? swordsBefore : fishBefore;
        // Measured after both matches, so a second entry for the same skin would show: {1} must
        // become two entries, not three.
        EXPECT_EQ(list.size(), before.size() + (c.unlocked ? 1u : 0u)) << "listed once";
    }
}

}  // namespace
