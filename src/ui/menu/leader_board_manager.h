#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/object/ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class LeaderBoardRow;

// The leaderboard: `itemAmount` ranks of `itemHeight` each, opened scrolled so that the player's saved rank
// is in view. Only the rows that can be seen exist: as the content scrolls, the rows that leave the view
// are moved to the ranks that come into it, so ten thousand ranks cost a screenful of objects.
class LeaderBoardManager : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;    // set in the scene; it moves contentRT
    engine::Ref<engine::RectTransform> contentRT;  // set in the scene: the scrolled content, pivot on its top
    engine::Ref<engine::RectTransform> playerRank;  // set in the scene: the marker of the player's row
    engine::Prefab rowPrefab;                       // set in the scene: one row, with a LeaderBoardRow
    int itemHeight = 100;
    int itemAmount = 10000;
    int tempName = 100;
    float moveUpTime = 3;
    int userRank = 10000;
    int swapCounter = 0;

    // The content's scroll for a rank: (rank - 3) rows down, within [0, itemHeight * itemAmount].
    float ScrollForRank(int rank) const;
    // The rows that exist now (visible or kept for reuse).
    int RowObjectCount() const { return static_cast<int>(rows.size()); }
    // Places every row for the content's current scroll.
    void Refresh();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float ViewHeight() const;
    int VisibleRowCount() const;
    void Place(LeaderBoardRow& row, int index);
    std::string NameOf(int rank) const;
    int PointsOf(int rank) const;

    std::vector<engine::Ref<LeaderBoardRow>> rows;
    std::vector<std::string> names;
    std::string playerName;
};

}  // namespace game
