#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/text.h"
#include "model/player_pref_controller.h"
#include "scenes/matchmaking_popup_builder.h"
#include "support/menu_popup_fixture.h"
#include "ui/menu/leader_board_manager.h"
#include "ui/menu/leader_board_row.h"

using namespace engine;
using game::LeaderBoardManager;
using game::LeaderBoardRow;

namespace {

// The leaderboard as the lobby shows it.
class LeaderBoardTest : public test::MenuPopupTest {
protected:
    LeaderBoardManager& Open() {
        GameObject& root = game::MatchmakingPopupBuilder::Build(scene(), *canvas);
        root.SetActive(true);
        Frames(1);
        return *root.GetComponentInChildren<LeaderBoardManager>();
    }
    // The ranks the active rows show, top first.
    static std::vector<int> ShownRanks(const LeaderBoardManager& board) {
        std::vector<int> ranks;
        for (LeaderBoardRow* row : board.contentRT->gameObject().GetComponentsInChildren<LeaderBoardRow>())
            if (row->gameObject().activeSelf()) ranks.push_back(row->rank);
        std::sort(ranks.begin(), ranks.end());
        return ranks;
    }
};

struct RankCase {
    int savedRank;  // 0: none saved
    float scroll;
};

class LeaderBoardScrollTest : public LeaderBoardTest, public ::testing::WithParamInterface<RankCase> {};

// The board opens (rank - 3) rows down, within its length, and the scroll view keeps it there; with no saved
// rank the player is 10000th.
TEST_P(LeaderBoardScrollTest, OpensScrolledToTheSavedRank) {
    if (GetParam().savedRank > 0) game::PlayerPrefController::SetUserRank(GetParam().savedRank);
    LeaderBoardManager& board = Open();
    Frames(2);
    EXPECT_FLOAT_EQ(board.contentRT->anchoredPosition().y, GetParam().scroll);
    EXPECT_GE(board.contentRT->sizeDelta().y, 100.0f * 10000);
    const std::vector<int> ranks = ShownRanks(board);
    ASSERT_FALSE(ranks.empty());
    EXPECT_EQ(ranks.front(), static_cast<int>(GetParam().scroll / 100) + 1);
}

INSTANTIATE_TEST_SUITE_P(Ranks, LeaderBoardScrollTest,
                         ::testing::Values(RankCase{0, 999700}, RankCase{10000, 999700}, RankCase{50, 4700},
                                           RankCase{3, 0}, RankCase{1, 0}));

// Scrolled from the first rank to the last, the board keeps the same few row objects, always showing a
// run of consecutive ranks from the one at the top of the view, and no rank past the last.
TEST_F(LeaderBoardTest, ScrollingEndToEndRecyclesAFewRows) {
    LeaderBoardManager& board = Open();
    const int rowObjects = board.RowObjectCount();
    EXPECT_GT(rowObjects, 0);
    EXPECT_LT(rowObjects, 20) << "only a screenful of rows exists";
    for (float y = 0; y <= 100.0f * 10000; y += 3700) {
        board.contentRT->SetAnchoredPosition({0, y});
        board.Refresh();  // what each frame does (stepping this many frames would end the lobby's search)
        const std::vector<int> ranks = ShownRanks(board);
        ASSERT_FALSE(ranks.empty());
        EXPECT_EQ(ranks.front(), std::min(static_cast<int>(y / 100) + 1, 10000)) << "at " << y;
        EXPECT_EQ(ranks.back() - ranks.front() + 1, static_cast<int>(ranks.size())) << "at " << y;
        EXPECT_LE(ranks.back(), 10000);
        EXPECT_EQ(board.RowObjectCount(), rowObjects);
    }
}

// The player's saved name is on the row of the saved rank, and a rank keeps its name when scrolled back.
TEST_F(LeaderBoardTest, ThePlayersRowCarriesTheSavedNameAndRowsKeepTheirNames) {
    game::PlayerPrefController::SetUserRank(120);
    game::PlayerPrefController::SetUserName("Sailfin");
    LeaderBoardManager& board = Open();
    auto nameAt = [&board](int rank) {
        for (LeaderBoardRow* row : board.contentRT->gameObject().GetComponentsInChildren<LeaderBoardRow>())
            if (row->gameObject().activeSelf() && row->rank == rank) return row->nameText->text;
        return std::string{};
    };
    EXPECT_EQ(nameAt(120), "Sailfin");
    const std::string before = nameAt(118);
    EXPECT_FALSE(before.empty());
    board.contentRT->SetAnchoredPosition({0, 500000});
    Frames(1);
    board.contentRT->SetAnchoredPosition({0, board.ScrollForRank(120)});
    Frames(1);
    EXPECT_EQ(nameAt(118), before);
}

}  // namespace
