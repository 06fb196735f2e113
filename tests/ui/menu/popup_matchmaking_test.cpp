#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/fish.h"
#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_manager.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "scenes/matchmaking_popup_builder.h"
#include "sim/autopilot.h"
#include "support/menu_popup_fixture.h"
#include "ui/match/rank_display.h"
#include "ui/menu/player_infor.h"
#include "ui/menu/popup_matchmaking.h"

using namespace engine;
using game::MainModel;
using game::PlayerInfor;
using game::PopupMatchmaking;

namespace {

class MatchmakingTest : public test::MenuPopupTest {
protected:
    MatchmakingTest() { game::PlayerPrefController::SetUserName("Sailfin"); }

    // The lobby's tests that look at its cards after the search keep them: the arena is an empty stage.
    static void StubArena() {
        SceneManager::Register(PopupMatchmaking::ARENA_SCENE, "Arena", [](Scene&) {});
    }

    PopupMatchmaking& Open() {
        GameObject& root = game::MatchmakingPopupBuilder::Build(scene(), *canvas);
        root.SetActive(true);
        return *root.GetComponent<PopupMatchmaking>();
    }
    static std::string FlagOf(const PlayerInfor& card) {
        return card.flagImage && card.flagImage->sprite ? card.flagImage->sprite->name : std::string{};
    }
};

// What a card showed when the lobby became full (the lobby itself goes with the scene it loads).
struct CardView {
    std::string name, region, flag;
    int fish = 0, sword = 0;
    bool searching = true;
};

// Snapshots every card as the tenth one finishes.
class FullLobbyWatch {
public:
    explicit FullLobbyWatch(PopupMatchmaking& lobby) {
        subscriptions.Add(game::MainController::loadPlayerInforCompleteEvent, [this, &lobby] {
            if (MainModel::fakePlayers.size() > finished.size())
                finished.push_back(MainModel::fakePlayers.back());
            if (++done == 10) Snapshot(lobby);
        });
    }
    std::vector<CardView> cards;
    std::vector<game::FakePlayer> finished;  // the records, in the order their cards finished
    std::vector<game::FakePlayer> records;   // the model's list when the lobby was full

private:
    void Snapshot(PopupMatchmaking& lobby) {
        records = MainModel::fakePlayers;
        for (const auto& card : lobby.players)
            cards.push_back({card->nameText->text, card->regionName,
                             card->flagImage && card->flagImage->sprite ? card->flagImage->sprite->name : "",
                             card->myType, card->mySwordType, card->randomFishImage->activeSelf()});
    }
    int done = 0;
    Subscriptions subscriptions;
};

// Every card shows a search until its own delay has passed; the lobby is full within 4 s, with the player on
// exactly one card (saved name, the device's flag) and nine recorded opponents, each as its card shows it.
TEST_F(MatchmakingTest, TenCardsFillWithThePlayerOnOneAndNineOpponentsRecorded) {
    PopupMatchmaking& lobby = Open();
    ASSERT_EQ(lobby.players.size(), 10u);
    FullLobbyWatch watch(lobby);
    Frames(1);
    for (const auto& card : lobby.players) {
        EXPECT_EQ(card->nameText->text, PlayerInfor::LOADING_NAME);
        EXPECT_TRUE(card->randomFishImage->activeSelf());
        EXPECT_FALSE(card->skeleton->gameObject().activeSelf());
    }
    Seconds(0.9f);
    EXPECT_TRUE(MainModel::fakePlayers.empty()) << "no card is done before 1 s";
    Seconds(3.2f);
    ASSERT_EQ(watch.cards.size(), 10u);
    ASSERT_EQ(watch.records.size(), 9u);
    int playerCards = 0;
    std::multiset<std::string> cardNames, recordNames;
    for (const CardView& card : watch.cards) {
        EXPECT_FALSE(card.searching);
        if (card.name == "Sailfin") {
            ++playerCards;
            EXPECT_EQ(card.region, MainModel::playerRegionName);
            EXPECT_EQ(card.flag, MainModel::GetFlagByRegion(MainModel::playerRegionName)->name);
            continue;
        }
        cardNames.insert(card.name);
        EXPECT_EQ(card.flag, MainModel::GetFlagByRegion(card.region)->name);
    }
    EXPECT_EQ(playerCards, 1);
    for (const game::FakePlayer& bot : watch.records) {
        recordNames.insert(bot.fakePlayerName);
        EXPECT_GE(bot.fakePlayerPoint, 50);
        EXPECT_LE(bot.fakePlayerPoint, 99);
        auto card = std::find_if(watch.cards.begin(), watch.cards.end(),
                                 [&](const CardView& c) { return c.name == bot.fakePlayerName; });
        ASSERT_NE(card, watch.cards.end());
        EXPECT_EQ(bot.fakePlayerFishType, card->fish);
        EXPECT_EQ(bot.fakePlayerSwordType, card->sword);
        EXPECT_EQ(bot.fakePlayerRegion, card->region);
    }
    EXPECT_EQ(cardNames, recordNames) << "each record keeps the name its card shows";
    EXPECT_EQ(watch.finished.size(), 9u);
    for (size_t i = 0; i < watch.finished.size() && i < watch.records.size(); ++i)
        EXPECT_EQ(watch.records[i].fakePlayerName, watch.finished[i].fakePlayerName)
            << "the list follows the order the cards finished";
}

// "MATCHING", then one, two and three dots 0.3 s apart, and round again.
TEST_F(MatchmakingTest, TheTitleCyclesItsDots) {
    PopupMatchmaking& lobby = Open();
    Frames(1);
    std::vector<std::string> shown{lobby.titleText->text};
    for (int step = 0; step < 4; ++step) {
        Seconds(0.3f);
        shown.push_back(lobby.titleText->text);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"MATCHING", "MATCHING.", "MATCHING..", "MATCHING...", "MATCHING"}));
}

struct InsetCase {
    float aspect;
    float bottom;
};

class MatchmakingInsetTest : public MatchmakingTest, public ::testing::WithParamInterface<InsetCase> {};

// A 4:3-like screen lifts the card area 250 off the bottom; other shapes keep it flush.
TEST_P(MatchmakingInsetTest, TheCardAreaClearsTheBottomOnNarrowScreens) {
    MainModel::aspectRatio = GetParam().aspect;
    PopupMatchmaking& lobby = Open();
    EXPECT_FLOAT_EQ(lobby.playerContainer->offsetMin().y, GetParam().bottom);
    EXPECT_FLOAT_EQ(lobby.playerContainer->offsetMax().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MatchmakingInsetTest,
                         ::testing::Values(InsetCase{4.0f / 3.0f, 250}, InsetCase{1.3f, 250},
                                           InsetCase{1.49f, 250}, InsetCase{1.5f, 0},
                                           InsetCase{16.0f / 9.0f, 0}, InsetCase{390.0f / 844.0f, 0}));

struct SceneCase {
    std::int64_t minigameDuration;
    int playTime;
    int scene;
    int playTimeAfter;
};

class MatchmakingSceneTest : public MatchmakingTest, public ::testing::WithParamInterface<SceneCase> {};

// The bonus race once playTime reaches minigameDuration (playTime starts over); otherwise the arena.
TEST_P(MatchmakingSceneTest, TheFullLobbyLoadsTheSceneDue) {
    const SceneCase c = GetParam();
    MainModel::minigameDuration = c.minigameDuration;
    MainModel::playTime = c.playTime;
    StubArena();
    SceneManager::Register(PopupMatchmaking::BONUS_RACE_SCENE, "BonusRace", [](Scene&) {});
    Open();
    Seconds(4.2f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), c.scene);
    EXPECT_EQ(MainModel::playTime, c.playTimeAfter);
}

INSTANTIATE_TEST_SUITE_P(Choices, MatchmakingSceneTest,
                         ::testing::Values(SceneCase{999, 0, 3, 0}, SceneCase{999, 998, 3, 998},
                                           SceneCase{999, 999, 2, 0}, SceneCase{0, 0, 2, 0},
                                           SceneCase{0, 4, 2, 0}, SceneCase{5, 4, 3, 4}));

// The arena gives the lobby's identities to its bots and its board, and draws its own line-up when no lobby
// came before (the next match after "Match over").
TEST_F(MatchmakingTest, TheLobbysOpponentsPlayTheMatch) {
    FullLobbyWatch watch(Open());
    Seconds(4.2f);
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex(), PopupMatchmaking::ARENA_SCENE);
    const std::vector<game::FakePlayer> lobby = watch.records;
    ASSERT_EQ(lobby.size(), 9u);
    Seconds(1);
    std::multiset<std::string> lobbyNames, botNames, boardNames;
    for (const game::FakePlayer& bot : lobby) lobbyNames.insert(bot.fakePlayerName);
    for (game::Fish* fish : scene().FindObjectsOfType<game::Fish>())
        if (!fish->isPlayer && !fish->isBoss) botNames.insert(fish->myName);
    // Every row shown (the board's, and the player's own row under it) names a lobby opponent or the player.
    const std::string me = game::Autopilot::PlayerFish(scene())->myName;
    for (game::RankDisplay* row : scene().FindObjectsOfType<game::RankDisplay>()) {
        if (!row->gameObject().activeInHierarchy()) continue;
        EXPECT_TRUE(lobbyNames.count(row->NameText()) || row->NameText() == me) << row->NameText();
        if (lobbyNames.count(row->NameText())) boardNames.insert(row->NameText());
    }
    EXPECT_EQ(botNames, lobbyNames);
    EXPECT_GE(boardNames.size(), 4u) << "the board shows the lobby's opponents";

    eng->sceneManager.LoadSceneNow(PopupMatchmaking::ARENA_SCENE);
    Seconds(1);
    std::multiset<std::string> nextNames;
    for (game::Fish* fish : scene().FindObjectsOfType<game::Fish>())
        if (!fish->isPlayer && !fish->isBoss) {
            EXPECT_FALSE(fish->myName.empty());
            nextNames.insert(fish->myName);
        }
    EXPECT_EQ(nextNames.size(), 9u);
}

}  // namespace
