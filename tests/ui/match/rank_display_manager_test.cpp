/*
 * Checks how a five-row board sorts a match of ten fish, gives each present fish its rank and
 * remembers the player's best one. The fixture builds rows, board, player and bots by hand;
 * StartMatch lets them start and reports spawning as complete, and PlayerScores sets points and
 * raises the update that sorts the board. Handlers on the rank and on-top events record what comes
 * back. The order counts: the lobby must be in the model before the frame that shows it, and
 * updates before spawning completes are ignored.
 */
#include "ui/match/rank_display_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/player.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "support/match_fixture.h"
#include "ui/match/rank_display.h"

using namespace engine;
using game::Fish;
using game::GameController;
using game::MainModel;

namespace {

constexpr int ROWS = 5;
// With the player this makes ten fish, so last place is 10 and five fish find no row on a full
// board.
constexpr int BOTS = 9;

// A five-row board over a match of the player ("hero") and the nine bots of the lobby ("lobby-0".."lobby-8"),
// standing apart from each other. Points are set by hand once every fish has started.
class RankDisplayManagerTest : public test::MatchTest {
protected:
    RankDisplayManagerTest() {
        GameObject& boardObject = scene().CreateGameObject("rank-board", GameObject::TransformKind::Rect);
        for (int i = 0; i < ROWS; ++i) AddRow(boardObject);
        board = &boardObject.AddComponent<game::RankDisplayManager>();
        // The rows are listed after the board is added but before the first frame, in which it
        // starts and fills them.
        for (GameObject* row : rows) board->rankDisplays.emplace_back(row->GetComponent<game::RankDisplay>());
        // Points fall from 100 to 20 in steps of 10, so the list is already in board order. The
        // fixture keeps its own list, which tests can change and assign to the model again.
        for (int i = 0; i < BOTS; ++i)
            lobby.push_back({"lobby-" + std::to_string(i), 2 + i, 1, 100 - i * 10, "Iceland"});
        MainModel::fakePlayers = lobby;

        // The board starts first and shows the lobby; the bots then take its identities in order.
        PlayerProfile(1, 1, "hero");
        playerFish = &Spawn(Values(game::FishRole::Player));
        for (int i = 0; i < BOTS; ++i)
            bots.push_back(
                &Spawn(Values(game::FishRole::Bot), {-6000.0f + 1500.0f * static_cast<float>(i), 2500, 0}));

        // Each update appends one rank per fish, so back() is the latest rank and the length tells
        // how many updates reached that fish.
        ranks = GameController::updatePlayerRankEvent.Add(
            [this](Fish& fish, int rank) { ranksGiven[&fish].push_back(rank); });
        onTop = GameController::playerOnTopEvent.Add([this] { ++onTopCount; });
    }

    // Appends to rows only. The constructor copies the rows to the board's list, so a row added
    // later stays outside the sorted ones.
    void AddRow(GameObject& boardObject) {
        GameObject& row = scene().CreateGameObject("row", GameObject::TransformKind::Rect);
        row.transform().SetParent(&boardObject.transform());
        auto& display = row.AddComponent<game::RankDisplay>();
        // Placeholder texts that the lobby never holds: a row reading "designed:0" has not been
        // filled yet.
        display.nameText = &AddText(row, "designed");
        display.pointText = &AddText(row, "0");
        rows.push_back(&row);
    }
    Text& AddText(GameObject& row, const std::string& designed) {
        GameObject& label = scene().CreateGameObject("label", GameObject::TransformKind::Rect);
        label.transform().SetParent(&row.transform());
        Text& text = label.AddComponent<Text>();
        text.text = designed;
        return text;
    }

    // The board's rows as "name:points", top row first.
    std::vector<std::string> Rows() const {
        std::vector<std::string> shown;
        for (const auto& row : board->rankDisplays) shown.push_back(row->NameText() + ":" + row->PointText());
        return shown;
    }
    // Bot i has botPoints[i] (the others keep theirs); then the player gains, which updates the board.
    void PlayerScores(int playerPoints, const std::vector<int>& botPoints) {
        // The points are written before the update is raised, because the board sorts by them
        // during that call. An empty list leaves every bot as it is; a list must not be longer
        // than the bots.
        for (size_t i = 0; i < botPoints.size(); ++i) bots[i]->myPoint = botPoints[i];
        playerFish->myPoint = playerPoints;
        GameController::UpdatePoint(playerFish->myName, playerPoints);
    }
    // Every fish starts; then spawning completes, every bot at 0 points.
    void StartMatch() {
        Frames(1);
        // Zeroed only after the first frame, since the bots take on their lobby entries as they
        // start. Tests that need other points when spawning completes do these steps themselves.
        for (Fish* bot : bots) bot->myPoint = 0;
        GameController::SpawnEnemiesComplete();
    }
    // Asks through the hub, as the end of a match does, and reads the rank the board has put in
    // the model.
    int HighestRankBooked() {
        GameController::UpdateHighestRank();
        return MainModel::match.highestRank;
    }

    std::vector<game::FakePlayer> lobby;
    std::vector<GameObject*> rows;
    Fish* playerFish = nullptr;
    std::vector<Fish*> bots;
    game::RankDisplayManager* board = nullptr;
    // Indexing adds an empty entry for an unknown fish, so check size() or empty() before looking
    // up a single one.
    std::map<Fish*, std::vector<int>> ranksGiven;
    int onTopCount = 0;
    // Both connections are declared after the map and the counter their handlers write to, and so
    // are destroyed before them.
    Connection ranks;
    Connection onTop;
};

// Entry i goes to bot i. The steps of 10 leave room for a player between two bots: 65 ranks
// fourth, 45 sixth.
const std::vector<int> SPREAD = {90, 80, 70, 60, 50, 40, 30, 20, 10};

TEST_F(RankDisplayManagerTest, StartsWithTheLobbyLineUpAndWaitsForEveryFish) {
    Frames(1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"lobby-0:100", "lobby-1:90", "lobby-2:80", "lobby-3:70",
                                                "lobby-4:60"}));
    EXPECT_EQ(board->player.get(), playerFish->GetComponent<game::Player>())
        << "the player is found in the scene";

    // 500 points would put the player first if this update were taken, so the unchanged rows prove
    // that it was dropped.
    PlayerScores(500, SPREAD);
    EXPECT_TRUE(ranksGiven.empty()) << "no update before every fish has spawned";
    EXPECT_EQ(Rows()[0], "lobby-0:100");
}

TEST_F(RankDisplayManagerTest, TheLobbyLineUpIsShownBestPointsFirst) {
    // Lobby entries 0..8 with points 100..20; entries 2 and 6 change places and entry 7 ties with entry 1.
    std::swap(lobby[2], lobby[6]);
    // Entry 7 rises from 30 to 90. Equal points keep their order in the list, so lobby-1 stays
    // above lobby-7.
    lobby[7].fakePlayerPoint = 90;
    // Has to come before the first frame, in which the board reads the list.
    MainModel::fakePlayers = lobby;
    Frames(1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"lobby-0:100", "lobby-1:90", "lobby-7:90", "lobby-2:80",
                                                "lobby-3:70"}));
}

TEST_F(RankDisplayManagerTest, APointGainReordersTheRowsAndRanksEveryFish) {
    StartMatch();
    PlayerScores(65, SPREAD);
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"lobby-0:90", "lobby-1:80", "lobby-2:70", "hero:65", "lobby-3:60"}));
    ASSERT_EQ(ranksGiven.size(), 10u);
    EXPECT_EQ(ranksGiven[playerFish], std::vector<int>{4});
    // Bots 0 to 2, with 90 to 70 points, keep places 1 to 3. The player's 65 takes the fourth, so
    // the others move down by one: bot 3 becomes fifth.
    for (int i = 0; i < BOTS; ++i)
        EXPECT_EQ(ranksGiven[bots[static_cast<size_t>(i)]], std::vector<int>{i < 3 ? i + 1 : i + 2}) << i;
}

TEST_F(RankDisplayManagerTest, AFishGoneFromTheSceneGetsNoRankAndBreaksNothing) {
    StartMatch();
    Destroy(bots[0]->gameObject());
    Frames(1);
    // The empty list matters: a value for bot 0 would be written through the pointer to the
    // destroyed fish. The remaining bots stay at 0, so 65 points lead.
    PlayerScores(65, {});
    EXPECT_EQ(ranksGiven.size(), 9u) << "every present fish, and only those";
    EXPECT_EQ(ranksGiven[playerFish], std::vector<int>{1}) << "the gone fish counts below every present one";
    EXPECT_EQ(Rows()[0], "hero:65");
}

TEST_F(RankDisplayManagerTest, APlayerWhoNeverScoresKeepsLastPlace) {
    StartMatch();
    Destroy(bots[0]->gameObject());  // sorts below the player, so the player is never last on the board
    Frames(1);
    // Several updates in a row show that no later sort books a rank for a player without points
    // either.
    for (int update = 0; update < 5; ++update) PlayerScores(0, {});
    EXPECT_LT(ranksGiven[playerFish].back(), 10);
    EXPECT_EQ(board->playerHighestRank, 10) << "without points the player holds no rank";
    EXPECT_EQ(HighestRankBooked(), 10);
    EXPECT_EQ(onTopCount, 0);
}

TEST_F(RankDisplayManagerTest, TheBestRankEverHeldIsKeptWhenThePlayerFallsBack) {
    StartMatch();
    PlayerScores(45, SPREAD);
    EXPECT_EQ(board->playerHighestRank, 6);
    PlayerScores(900, SPREAD);
    EXPECT_EQ(board->playerHighestRank, 1);
    // All bots pass the player, who drops from first to tenth. A smaller number is the better
    // rank, so the best one stays 1.
    PlayerScores(910, std::vector<int>(BOTS, 2000));
    EXPECT_EQ(ranksGiven[playerFish].back(), 10);
    EXPECT_EQ(board->playerHighestRank, 1);
    EXPECT_EQ(HighestRankBooked(), 1);
}

struct TopCase {
    int playerPoints;
    // Goes to bot 0; the next two get 10 and the others stay at 0, so this bot alone decides who
    // leads.
    int bestBot;
    int updates;
    // The event is raised again on every update while the player qualifies, so three updates give
    // three calls.
    int expectedOnTop;
};

class RankDisplayPlayerOnTopTest : public RankDisplayManagerTest,
                                   public testing::WithParamInterface<TopCase> {};

TEST_P(RankDisplayPlayerOnTopTest, TheLeaderCallsTheBossFromEnoughPoints) {
    const TopCase& c = GetParam();
    StartMatch();
    for (int i = 0; i < c.updates; ++i) PlayerScores(c.playerPoints, {c.bestBot, 10, 10});
    EXPECT_EQ(onTopCount, c.expectedOnTop);
}

// The first two cases stand on either side of the 800-point limit. The last has points enough but
// trails a bot with 1600, so leading is needed as well.
INSTANTIATE_TEST_SUITE_P(Points, RankDisplayPlayerOnTopTest,
                         testing::Values(TopCase{799, 500, 1, 0}, TopCase{800, 500, 1, 1},
                                         TopCase{800, 500, 3, 3}, TopCase{1500, 1600, 1, 0}));

// The match after the tutorial's last step is ranked live like any other, so its best rank is the player's.
TEST_F(RankDisplayManagerTest, DuringTheTutorialTheBoardIsOnlyFilledAtItsLastStep) {
    // Switched before the first frame, so that the board already starts in the tutorial and leaves
    // its rows as they are.
    MainModel::tutorialDone = false;
    Frames(1);
    EXPECT_EQ(Rows()[0], "designed:0");
    GameController::TutorialStepComplete(5);
    EXPECT_EQ(Rows()[0], "designed:0");
    PlayerScores(900, SPREAD);
    EXPECT_TRUE(ranksGiven.empty()) << "never reordered before the last step";
    // Given again because the bots have started since the constructor set it; step 6 then fills
    // the rows from this list.
    MainModel::fakePlayers = lobby;
    GameController::TutorialStepComplete(6);
    EXPECT_EQ(Rows()[0], "lobby-0:100");

    // Filling the rows at step 6 does not start the ranking; that still waits for spawning to
    // complete.
    GameController::SpawnEnemiesComplete();
    PlayerScores(900, SPREAD);
    ASSERT_FALSE(ranksGiven[playerFish].empty()) << "ranked live once the fish are in";
    EXPECT_EQ(ranksGiven[playerFish].back(), 1);
}

}  // namespace

// The player's own row, as the arena hangs it under the board: rank, name and points while the player is
// outside the board's rows, hidden while the player is on the board.
class RankDisplayPlayerRowTest : public RankDisplayManagerTest {
protected:
    RankDisplayPlayerRowTest() {
        // The base constructor has already listed its five rows, so this sixth one hangs under the
        // board without being sorted by it.
        AddRow(board->gameObject());
        GameObject* rowObject = rows.back();
        auto* display = rowObject->GetComponent<game::RankDisplay>();
        display->rankText = &AddText(*rowObject, "");
        // Starts hidden, so a visible row means that the board itself has switched it on.
        rowObject->SetActive(false);
        board->playerRow = display;
    }
    // "rank name:points" of the player's row, or "hidden".
    std::string PlayerRow() const {
        const game::RankDisplay& row = *board->playerRow;
        // Reads the row's own flag, and needs playerRow to be set, which only this fixture does.
        if (!row.gameObject().activeSelf()) return "hidden";
        return row.RankText() + " " + row.NameText() + ":" + row.PointText();
    }
};

struct PlayerRowCase {
    int playerPoints;
    std::string shown;
};

class RankDisplayPlayerRowCases : public RankDisplayPlayerRowTest,
                                  public testing::WithParamInterface<PlayerRowCase> {};

// The bots hold 90, 80, ... 10 points.
TEST_P(RankDisplayPlayerRowCases, ShowsThePlayerOnlyOutsideTheBoard) {
    StartMatch();
    PlayerScores(GetParam().playerPoints, SPREAD);
    EXPECT_EQ(PlayerRow(), GetParam().shown);
}

// 55 has four bots above it and takes the fifth and last row, while 45 has five and is the first
// score outside. With 15 points eight bots are ahead, with 5 all nine.
INSTANTIATE_TEST_SUITE_P(Places, RankDisplayPlayerRowCases,
                         testing::Values(PlayerRowCase{95, "hidden"}, PlayerRowCase{55, "hidden"},
                                         PlayerRowCase{45, "6 hero:45"}, PlayerRowCase{15, "9 hero:15"},
                                         PlayerRowCase{5, "10 hero:5"}));

TEST_F(RankDisplayPlayerRowTest, FollowsThePlayerAsTheBoardUpdates) {
    Frames(1);
    // Set between the start and the end of spawning, because the row is first filled at that
    // signal. Five bots are ahead of the player's 0 and four tie with it; ties do not push the
    // player down, so the rank is 6.
    for (size_t i = 0; i < bots.size(); ++i) bots[i]->myPoint = i < 5 ? 30 : 0;
    GameController::SpawnEnemiesComplete();
    EXPECT_EQ(PlayerRow(), "6 hero:0") << "before the first sort the player ranks after every fish ahead";
    PlayerScores(20, {});
    EXPECT_EQ(PlayerRow(), "6 hero:20");
    // 40 beats the bots' 30, which moves the player from sixth to first and onto the board.
    PlayerScores(40, {});
    EXPECT_EQ(PlayerRow(), "hidden") << "on the board now";
    PlayerScores(40, std::vector<int>(BOTS, 100));
    EXPECT_EQ(PlayerRow(), "10 hero:40") << "fallen back below the board";
}
