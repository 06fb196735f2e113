#pragma once

#include "engine/math/vector.h"

namespace game {

// What one arena match writes and the end of the match reads (the HUD, the chest and the results). The
// match manager starts every match from a fresh value, so nothing of the last match leaks into the next.
struct MatchState {
    int playerLevel = 0;    // highest growth level the player reached
    int killInSession = 0;  // the player's kills
    int chestHeads = 0;     // heads won in the treasure chest after the match; booked with the kills
    int bossKilledInSession = 0;
    engine::Vector2 playerCurrentScale;  // bots respawn sized relative to it
    bool isWin = false;                  // the match ended with best rank 1
    int highestRank = 0;                 // best live rank the player reached
    int reviveCounter = 0;               // revives used
    int bossJustGet = -1;                // boss type freed from the cage; -1 or 0: none
    bool fromTreasure = false;           // the chest was closed with its back button
    float currentTimeScale = 1.0f;  // game speed to restore when the connection returns (0.1 while dying)
    bool noRevive = false;          // the player's fish has lost its chance to revive
    bool isPaused = false;          // the player's fish does not move (tutorial)
};

}  // namespace game
