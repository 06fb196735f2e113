#pragma once

#include "model/main_model.h"

namespace game {

// Books a match into the profile as the results show it: the heads and boss kills are added, every track
// whose counter reached its target unlocks its reward (and starts again from 0), and the profile is saved.
class MatchBooking {
public:
    MatchBooking() = delete;

    // The results' first pass: the match's heads and its boss kills.
    static MainModel::UnlockResult Book(int heads, int bossKills);
    // The doubled pass for a watched ad: the match's heads once more; its boss kills were booked already.
    static MainModel::UnlockResult BookDoubledHeads(int heads);
};

}  // namespace game
