/*
 * Ends a booted arena match and checks what the results popup shows, books and unlocks. End seeds
 * the static game model, wins or kills the player, and steps frames until the popup is active; the
 * tests then run fixed numbers of frames and read its labels, fills, keys and totals. Because the
 * model and the scene outlive a single case, the table tests tear the engine down and boot again
 * for every row. The frame counts rest on 60 frames a second, so 72 frames are 1.2 s.
 */
#include "ui/match/popup_lose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "scenes/menu_scene.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "ui/match/popup_unlock_skin.h"

using namespace engine;
using game::ConditionType;
using game::GameController;
using game::MainModel;

namespace {

game::FishConfig FishRow(int type, ConditionType condition, int target) {
    game::FishConfig row;
    row.fishType = static_cast<game::FishType>(type);
    row.conditionType = condition;
    row.headToUnlock = target;
    return row;
}

// The arena as the game builds it, ended with the picks and totals a case gives; the results are then
// waited for as the player sees them.
class PopupLoseTest : public test::EngineTest {
protected:
    // The defaults describe a plain loss: 3 kills on 10 stored heads give 13 of 20, so nothing
    // unlocks. Designated initialisers must name the fields in the order declared here.
    struct Match {
        bool win = false;
        int kills = 3;
        int bossKills = 0;
        // Stored heads and bosses leave this match out, unlike levelPlayed: one stored boss and
        // one killed now reach a target of 2.
        int storedHeads = 10;
        int headTarget = 20;
        int storedBosses = 0;
        std::optional<int> bossTarget{};   // no boss track without one
        int levelPlayed = 1;               // counting this match
        std::optional<int> levelTarget{};  // no level track without one
        int keys = 0;
    };

    // The table tests repeat this boot, the two frames and the ads switch after replacing the
    // engine, so a change here belongs there too.
    PopupLoseTest() {
        test::BootToArena(*eng, test::HeadlessStart(8));
        Frames(2);
        MainModel::hasAds = false;
    }

    // Writes the whole model before ending the match, as the results are worked out from it. The
    // assertions at the end leave only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE before they touch results().
    void End(const Match& m) {
        MainModel::nextSword.reset();
        MainModel::nextFish = FishRow(2, ConditionType::Head, m.headTarget);
        MainModel::nextTwoFish = FishRow(3, ConditionType::Head, 30);
        // Cleared first and set only when the case names a target, so a track picked during the
        // boot cannot slip into the case.
        MainModel::nextBossFish.reset();
        MainModel::nextLevelFish.reset();
        if (m.bossTarget) MainModel::nextBossFish = FishRow(21, ConditionType::Boss, *m.bossTarget);
        if (m.levelTarget) MainModel::nextLevelFish = FishRow(22, ConditionType::Level, *m.levelTarget);
        // Only type 1 counts as owned, which leaves types 2, 3, 21 and 22, used for the tracks
        // above, still to be won.
        MainModel::unlockedFishes = {1};
        MainModel::totalHead = m.storedHeads;
        MainModel::totalBossKilled = m.storedBosses;
        MainModel::totalLevelPlayed = m.levelPlayed;
        MainModel::keyTreasure = m.keys;
        MainModel::match.killInSession = m.kills;
        MainModel::match.bossKilledInSession = m.bossKills;
        const bool win = m.win;
        // Answers the request for the highest rank with 1 on a win and 4 on a loss, so the rank
        // does not have to be earned with points. The connection is held until the wait below is
        // over.
        Connection board =
            GameController::updateHighestRankEvent.Add([win] { MainModel::match.highestRank = win ? 1 : 4; });
        if (win) {
            GameController::Win();
        } else {
            MainModel::match.noRevive = true;  // a final death: no revive offer
            GameController::PlayerDead();
        }
        // Stops at the first frame that shows the popup, so the callers' frame counts start from
        // its opening. The limit of 600 frames, ten seconds, keeps a popup that never opens from
        // hanging the test.
        for (int i = 0; i < 600 && !(results() && results()->gameObject().activeInHierarchy()); ++i)
            Frames(1);
        ASSERT_NE(results(), nullptr);
        ASSERT_TRUE(results()->gameObject().activeInHierarchy()) << "the results follow the mask";
    }

    // Searches the scene on each call instead of keeping a pointer, which would dangle once a
    // table test replaces the engine. Gives null while the scene has no such popup.
    game::PopupLose* results() {
        auto found = scene().FindObjectsOfType<game::PopupLose>();
        return found.empty() ? nullptr : found.front();
    }
    // Flying copies of the head icon (they fly beside their template).
    int Flying() {
        // The copies are siblings of the template, so the children of its parent are counted by
        // name. Call this only after End has succeeded, since results() is used unchecked.
        const Transform& parent = *results()->headIcon->transform().parent();
        int n = 0;
        for (int i = 0; i < parent.childCount(); ++i)
            if (parent.GetChild(i).gameObject().name() == "HeadIconCopy") ++n;
        return n;
    }
    // Takes the copy with the lowest child index, and null when there is none, so it is asked for
    // only in cases that expect icons.
    GameObject* FirstCopy() {
        const Transform& parent = *results()->headIcon->transform().parent();
        for (int i = 0; i < parent.childCount(); ++i)
            if (parent.GetChild(i).gameObject().name() == "HeadIconCopy")
                return &parent.GetChild(i).gameObject();
        return nullptr;
    }
    // Judged by scale, not by active state: a scale of 0 means closed, and a popup still growing
    // already counts as shown.
    bool UnlockShown() { return results()->popupGetSkinContainer->transform().localScale().x > 0; }
};

// The results' end states once every counter, bar, icon and key has finished.
TEST_F(PopupLoseTest, EndStatesAfterTheAnimations) {
    const struct {
        const char* what;
        Match match;
        // One icon for each kill up to five: 3 kills send 3 and 8 kills send 5. A target of 0
        // sends none.
        int icons;
        // The counter stops at the target: 15 stored and 8 kills end at 20, not 23.
        int headEnd;
        // The counter over the target, 13 / 20 = 0.65; a target of 0 gives a full bar instead of a
        // division.
        float headFill;
        std::string headText;
        // Hidden without kills, with a target of 0, and once the head reward is unlocked. A boss
        // or level unlock leaves it shown.
        bool x2Shown;
        // A head unlock empties the total, so the 3 heads beyond 20 are not carried over. With a
        // target of 0 the kills are still booked, 10 to 13, though the counter stays at 10.
        int storedHeadsAfter;
        bool unlockOpens;
        std::vector<ConditionType> unlocked;
        // A key held is drawn at 1 and a missing one at 0.4, filled from the left: two keys give
        // 1, 1, 0.4.
        std::vector<float> keyAlpha;
    } cases[] = {
        {"a loss of 3 kills, 10 of 20 stored",
         {},
         3,
         13,
         0.65f,
         "13/20",
         true,
         13,
         false,
         {},
         {0.4f, 0.4f, 0.4f}},
        {"no kill", {.kills = 0}, 0, 10, 0.5f, "10/20", false, 10, false, {}, {0.4f, 0.4f, 0.4f}},
        {"8 kills, 15 of 20: the fish unlocks",
         {.kills = 8, .storedHeads = 15, .levelTarget = 5},
         5,
         20,
         1,
         "20/20",
         false,
         0,
         true,
         {ConditionType::Head},
         {0.4f, 0.4f, 0.4f}},
        {"the head unlock without a level track still opens the popup",
         {.kills = 8, .storedHeads = 15},
         5,
         20,
         1,
         "20/20",
         false,
         0,
         true,
         {ConditionType::Head},
         {0.4f, 0.4f, 0.4f}},
        {"two keys", {.keys = 2}, 3, 13, 0.65f, "13/20", true, 13, false, {}, {1, 1, 0.4f}},
        {"a target of 0", {.headTarget = 0}, 0, 10, 1, "10/0", false, 13, false, {}, {0.4f, 0.4f, 0.4f}},
        {"the level skin at this match",
         {.kills = 0, .levelPlayed = 3, .levelTarget = 3},
         0,
         10,
         0.5f,
         "10/20",
         false,
         10,
         true,
         {ConditionType::Level},
         {0.4f, 0.4f, 0.4f}},
        {"a boss and the level together",
         {.kills = 1, .bossKills = 1, .storedBosses = 1, .bossTarget = 2, .levelPlayed = 3, .levelTarget = 3},
         1,
         11,
         0.55f,
         "11/20",
         true,
         11,
         true,
         {ConditionType::Boss, ConditionType::Level},
         {0.4f, 0.4f, 0.4f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old engine is destroyed before the next is built; assigning the new one directly
        // would have both alive for a moment.
        eng.reset();
        eng = std::make_unique<Engine>();
        test::BootToArena(*eng, test::HeadlessStart(8));
        Frames(2);
        MainModel::hasAds = false;
        ASSERT_NO_FATAL_FAILURE(End(c.match));
        game::PopupLose& r = *results();
        Frames(72);  // 1.2 s: every icon is in the air
        EXPECT_EQ(MainModel::totalHead, c.storedHeadsAfter) << "booked as the counting starts";
        EXPECT_EQ(Flying(), c.icons);
        if (c.icons > 0) {
            const Vector3 landed = FirstCopy()->transform().position();
            const Vector3 mark = results()->iconHeadDestination->position();
            EXPECT_NEAR(landed.x, mark.x, 1) << "the first icon has landed on the head track";
            EXPECT_NEAR(landed.y, mark.y, 1);
        }
        Frames(180);  // 4.2 s: counters, bars, icons and keys are done
        EXPECT_EQ(Flying(), 0) << "every icon fades away";
        EXPECT_EQ(r.tempHead, c.headEnd);
        EXPECT_FLOAT_EQ(r.unlockProcessImage->fillAmount(), c.headFill);
        EXPECT_EQ(r.unlockSkinText->text, c.headText);
        EXPECT_EQ(r.x2Button->gameObject().activeSelf(), c.x2Shown);
        if (c.x2Shown) {
            EXPECT_EQ(r.bonusHeadText->text, "+" + std::to_string(c.match.kills));
        }
        EXPECT_EQ(r.unlockSkins, c.unlocked);
        EXPECT_EQ(UnlockShown(), c.unlockOpens);
        for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(r.keys[i]->color.a, c.keyAlpha[i]) << "key " << i;
        EXPECT_EQ(r.killedText->text, "Kill: " + std::to_string(c.match.kills));
        EXPECT_EQ(r.retryLabel->text, "Retry");
        // Reaching the level target spends the count, 3 back to 0. Otherwise it keeps the value
        // End wrote, because that value already includes this match.
        const bool level =
            std::find(c.unlocked.begin(), c.unlocked.end(), ConditionType::Level) != c.unlocked.end();
        EXPECT_EQ(MainModel::totalLevelPlayed, level ? 0 : c.match.levelPlayed);
    }
}

// A win: the outcome, the label, the win count saved, and the map's progress told through the hub.
TEST_F(PopupLoseTest, AWinCountsTowardTheMap) {
    // Saved before the match ends, so the win has a stored count to raise from 4 to 5.
    game::PlayerPrefController::SetWinTime(4);
    int mapUpdates = 0;
    Connection map = GameController::updateMapProcessEvent.Add([&mapUpdates] { ++mapUpdates; });
    ASSERT_NO_FATAL_FAILURE(End({.win = true}));
    // Three frames are enough here, since the outcome is written as the results open and does not
    // wait for the counters.
    Frames(3);
    EXPECT_EQ(results()->retryLabel->text, "New Game");
    EXPECT_EQ(results()->highestRankText->text, "Highest rank: 1");
    // The count must rise both in the model and in the saved preferences.
    EXPECT_EQ(MainModel::winCounter, 5);
    EXPECT_EQ(game::PlayerPrefController::GetWinTime(), 5);
    EXPECT_EQ(mapUpdates, 1);
    EXPECT_TRUE(MainModel::lastGameWin);
}

// Double heads: the heads of the match once more, the boss kills not again; the unlock popup opens after
// the doubled pass only when that pass unlocked the reward.
TEST_F(PopupLoseTest, DoubledHeads) {
    const struct {
        const char* what;
        Match match;
        // Heads are added twice and bosses once: 10 + 3 + 3 = 16 with 1 boss. In the second case
        // 10 + 6 = 16 falls short, and the doubled 22 passes 20 and resets the total to 0. In the
        // third, 1 + 1 reaches the boss target of 2 and resets that count.
        int headsAfter, bossesAfter;
        bool unlockOpens;
    } cases[] = {
        {"3 more heads", {.bossKills = 1, .bossTarget = 5, .levelTarget = 9}, 16, 1, false},
        {"the doubled pass reaches the fish", {.kills = 6, .storedHeads = 10, .levelTarget = 9}, 0, 0, true},
        {"a boss skin reached in the first pass is not shown again",
         {.kills = 2, .bossKills = 1, .storedBosses = 1, .bossTarget = 2, .levelTarget = 9},
         14,
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng.reset();
        eng = std::make_unique<Engine>();
        test::BootToArena(*eng, test::HeadlessStart(8));
        Frames(2);
        MainModel::hasAds = false;
        ASSERT_NO_FATAL_FAILURE(End(c.match));
        // Lets the first pass finish, so that the unlock popup, if this pass earned one, is
        // already open when it is looked for.
        Frames(200);
        game::PopupLose& r = *results();
        if (UnlockShown()) {  // the first pass's boss skin: closed as a player would
            r.ClosePopupGetSkinOnClick();
            // Gives the popup time to shrink to 0, so that the last check sees only what the
            // doubled pass opened.
            Frames(40);
        }
        ASSERT_TRUE(r.x2Button->gameObject().activeSelf());
        r.x2Button->Click();
        EXPECT_FALSE(r.x2Button->gameObject().activeSelf()) << "offered once";
        Frames(200);
        EXPECT_EQ(MainModel::totalHead, c.headsAfter);
        EXPECT_EQ(MainModel::totalBossKilled, c.bossesAfter);
        EXPECT_EQ(UnlockShown(), c.unlockOpens);
    }
}

// The way out: each button names the menu's popup and loads the scene the results were given.
TEST_F(PopupLoseTest, TheButtonsLeaveForTheMenuWithItsPopup) {
    const struct {
        const char* what;
        bool win;
        int button;  // 0 retry, 1 home, 2 shop
        game::PopupType target;
    } cases[] = {
        {"retry after a loss", false, 0, game::PopupType::MatchMaking},
        {"new game after a win", true, 0, game::PopupType::None},
        {"home", false, 1, game::PopupType::None},
        {"shop", false, 2, game::PopupType::Shop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng.reset();
        eng = std::make_unique<Engine>();
        test::BootToArena(*eng, test::HeadlessStart(8));
        Frames(2);
        MainModel::hasAds = false;
        // Starts from a value that no case expects, so a button that should leave None has to
        // write it.
        MainModel::targetPopup = game::PopupType::Collection;
        ASSERT_NO_FATAL_FAILURE(End({.win = c.win}));
        Frames(200);
        game::PopupLose& r = *results();
        // The order must match the button numbers in the table.
        Button* buttons[] = {r.retryButton.get(), r.homeButton.get(), r.shopButton.get()};
        buttons[c.button]->Click();
        // Checked before another frame runs, because the scene change follows and the menu may
        // then use up the request.
        EXPECT_EQ(MainModel::targetPopup, c.target) << "the request the menu reads as it opens";
        Frames(2);
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), game::MenuScene::BUILD_INDEX);
    }
}

}  // namespace
