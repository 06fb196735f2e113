#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace game {

class Fish;
class Player;
class RankDisplay;

// The live leaderboard of the arena: orders every fish of the match by points on each point gain of the
// player, writes the top rows, tells each fish its rank, keeps the best rank the player has held (which
// decides the win) and calls the boss while the player leads with enough points.
class RankDisplayManager : public engine::Component {
public:
    // Rank of the last of the ten fish of a match.
    static constexpr int LAST_PLACE = 10;

    // Board rows, top row first; never more rows than fish in the match. Set in the scene.
    std::vector<engine::Ref<RankDisplay>> rankDisplays;
    // The player's own row under the board (rank, name, points): shown while the player is not among the
    // board's rows, hidden while it is. Optional; set in the scene.
    engine::Ref<RankDisplay> playerRow;
    // Points the leading player needs before the boss is called.
    int bossPointCondition = 800;
    // Every fish of the match, collected once when spawning is complete; reordered by each update.
    std::vector<engine::Ref<Fish>> myFishes;
    engine::Ref<Player> player;  // found in the scene at start
    // Best rank the player has held in this match; last place until the player scores.
    int playerHighestRank = LAST_PLACE;

    // Sorts the fish by points, fills the rows, announces every present fish's rank, updates the player's
    // best rank and raises PlayerOnTop while the player leads with at least bossPointCondition points.
    void UpdateBoard();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Rows show the line-up of the lobby until the match reorders them.
    void FillFromFakePlayers();
    void UpdateRows();
    void UpdatePlayerRanks();
    void UpdatePlayerHighestRank();
    void CheckPlayerOnTop();
    // The player's row from the sorted fish: its rank is its place on the board that would hold every fish.
    void UpdatePlayerRow();
    // Before the first sort: the player ranks after every fish with more points.
    void ShowPlayerRowUnsorted();
    void ShowPlayerRow(const Fish& fish, int rank);
    bool IsPlayerFish(const Fish& fish) const;

    void OnTutorialStepComplete(int stepCompleted);
    void GoLive();
    void OnUpdateHighestRank();
    void OnSpawnEnemiesComplete();
    void OnPointUpdate(const std::string& fishName, int point);

    engine::Subscriptions subscriptions;
    engine::Connection pointUpdates;  // live only once every fish has spawned
};

}  // namespace game
