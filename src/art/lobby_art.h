#pragma once

namespace game {

// Drawings of the matchmaking lobby: the player card's frame while searching and once filled, the
// searching placeholder, and the leaderboard's rows and the marker of the player's row.
class LobbyArt {
public:
    static void Register();
};

}  // namespace game
