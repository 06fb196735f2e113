#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scenes/game_start.h"

namespace game {

// The simulator's command line: how many matches, the first seed, the output form and the overrides.
struct SimOptions {
    int matches = 1;
    std::uint64_t seed = 1;
    bool json = false;
    std::string dataDir;           // empty: an in-memory profile
    std::optional<int> bots;       // overrides the arena's bot count
    std::string analyticsOut;      // empty: no analytics events are written
    bool offline = false;          // the matches see no network (they stand still behind the notice)
    bool immortal = false;         // the player's fish cannot die (its shield never runs out)
    int frames = 0;                // above 0: a bench that times this many frames once every bot has spawned
    int career = 0;                // above 0: this many matches on one profile through the whole meta-game
    std::optional<int> raceEvery;  // the career's matches between bonus races (the remote value's stand-in)

    // How the game starts for these options: silent, on the built-in tunables (a fetch would land on a
    // frame that depends on the machine), analytics only when asked, without --data-dir the profile in
    // memory only, and the tutorial counted as done (a career that plays it says so itself).
    StartOptions ToStartOptions() const;

    // Parses argv. On success returns the options; on --help prints the usage to stdout and returns
    // nullopt with exitCode 0; on bad arguments prints one line to stderr and returns nullopt with
    // exitCode 2.
    static std::optional<SimOptions> Parse(int argc, const char* const* argv, int& exitCode);
};

}  // namespace game
