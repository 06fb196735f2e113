/*
 * Shows a very long ranking through a small pool of row objects. Start sizes the content for all
 * ranks and scrolls it to the player; after that LateUpdate calls Refresh, which works out the
 * first visible index from the scroll and gives each pooled row the next one. Names and points are
 * computed from the rank, not stored, so a row can be refilled at any moment. Ranks count from 1
 * and indices from 0.
 */
#include "ui/menu/leader_board_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/tween/tween.h"
#include "model/fake_player.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "ui/menu/leader_board_row.h"

namespace game {

using namespace engine;

namespace {
constexpr int ROWS_ABOVE_PLAYER = 3;
constexpr Vector3 MARKER_SCALE{1.5f, 1.5f, 0};
constexpr float MARKER_SECONDS = 1;
constexpr int LAST_RANK_POINTS = 20;
constexpr int POINTS_PER_RANK = 3;
}  // namespace

// With rows 100 high, rank 50 gives (50 - 3) * 100 = 4700, while ranks 1 to 3 give 0.
float LeaderBoardManager::ScrollForRank(int rank) const {
    const float y = static_cast<float>(rank - ROWS_ABOVE_PLAYER) * static_cast<float>(itemHeight);
    return std::clamp(y, 0.0f, static_cast<float>(itemHeight) * static_cast<float>(itemAmount));
}

void LeaderBoardManager::Start() {
    userRank = PlayerPrefController::GetUserRank();
    playerName = PlayerPrefController::GetUserName();
    for (const Name& entry : FakeName::Parse(MainModel::fakeNameConfig).Name) names.push_back(entry.name);
    swapCounter = tempName;
    if (contentRT) {
        // Room under the last rank, so that the scroll view lets any rank, the last too, be the fourth row.
        const float room = std::max(ViewHeight() - ROWS_ABOVE_PLAYER * static_cast<float>(itemHeight), 0.0f);
        const Vector2 size = contentRT->sizeDelta();
        // With 10000 ranks of 100 and a view 850 high, room is 550 and the content 1000550 high,
        // so its furthest scroll, 999700, equals ScrollForRank(10000).
        contentRT->SetSizeDelta(
            {size.x, static_cast<float>(itemHeight) * static_cast<float>(itemAmount) + room});
        contentRT->SetAnchoredPosition({0, ScrollForRank(userRank)});
    }
    if (playerRank) {
        playerRank->SetAnchoredPosition(
            {0, -static_cast<float>(userRank - 1) * static_cast<float>(itemHeight)});
        Tween::Scale(*playerRank, MARKER_SCALE, MARKER_SECONDS).SetUpdate(true).SetLink(gameObject());
    }
    Refresh();
}

void LeaderBoardManager::LateUpdate() { Refresh(); }

// The content's parent is taken as the viewport. The height is 0 if there is no content or its
// parent is no RectTransform, which leaves VisibleRowCount at 1.
float LeaderBoardManager::ViewHeight() const {
    const auto* viewport = contentRT ? dynamic_cast<const RectTransform*>(contentRT->parent()) : nullptr;
    return viewport ? viewport->rect().height : 0;
}

// One row more than fits, since a scroll between two rows shows a part of one at each end: a view
// 850 high with rows of 100 gives 9 + 1 = 10.
int LeaderBoardManager::VisibleRowCount() const {
    return static_cast<int>(std::ceil(ViewHeight() / static_cast<float>(std::max(itemHeight, 1)))) + 1;
}

// The rows follow the content's scroll: the first one shows the rank at the view's top edge, the others
// the ranks below it, and rows past the last rank are switched off.
void LeaderBoardManager::Refresh() {
    if (!contentRT || !rowPrefab || itemHeight <= 0) return;
    const int wanted = VisibleRowCount();
    // The pool only grows, and the check on every call lets a view that became taller get its
    // extra rows.
    while (static_cast<int>(rows.size()) < wanted) {
        GameObject& made = Instantiate(rowPrefab, *contentRT);
        rows.emplace_back(made.GetComponent<LeaderBoardRow>());
    }
    const float scroll = contentRT->anchoredPosition().y;
    // Scroll 4750 with rows of 100 gives index 47, rank 48; a pull above the top gives a negative
    // value and is held at 0.
    const int first = std::clamp(static_cast<int>(std::floor(scroll / static_cast<float>(itemHeight))), 0,
                                 std::max(itemAmount - 1, 0));
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) Place(*rows[i], first + static_cast<int>(i));
}

void LeaderBoardManager::Place(LeaderBoardRow& row, int index) {
    const bool inBoard = index < itemAmount;
    if (row.gameObject().activeSelf() != inBoard) row.gameObject().SetActive(inBoard);
    if (!inBoard) return;
    const int rank = index + 1;
    if (auto* rect = dynamic_cast<RectTransform*>(&row.transform()))
        rect->SetAnchoredPosition({0, -static_cast<float>(index) * static_cast<float>(itemHeight)});
    // Texts are rewritten only when the rank changes, because this runs every frame. A new row has
    // rank 0 by default, which no index yields, so it gets filled. Changing userRank alone does
    // not repaint a row already showing that rank.
    if (row.rank != rank) row.Show(rank, NameOf(rank), PointsOf(rank), rank == userRank);
}

// A rank always shows the same name, so a row scrolled away and back reads as before.
std::string LeaderBoardManager::NameOf(int rank) const {
    if (rank == userRank) return playerName;
    if (names.empty()) return "Player" + std::to_string(rank);
    // Unsigned arithmetic wraps, so large ranks stay well defined. The lowest bits of the product
    // depend only on the lowest bits of the rank, hence the shift before the modulo.
    const std::uint32_t mixed = static_cast<std::uint32_t>(rank) * 2654435761u;
    return names[(mixed >> 8) % names.size()];
}

// The last rank has 20 points and each rank above it 3 more: of 10000 ranks, the first has 20 + 3
// * 9999 = 30017.
int LeaderBoardManager::PointsOf(int rank) const {
    return LAST_RANK_POINTS + POINTS_PER_RANK * std::max(itemAmount - rank, 0);
}

}  // namespace game
