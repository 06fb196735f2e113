#pragma once

#include <string>

#include "scenes/arena_values.h"
#include "sim/match_result.h"
#include "sim/sim_options.h"

namespace game {

// Plays one whole arena match headless at a fixed 60 Hz step, the player's fish steered by the autopilot,
// and reports what happened. The match ends when the clock runs out or the player's fish dies for good.
class MatchRunner {
public:
    explicit MatchRunner(SimOptions options);

    // Match `index` uses seed options.seed + index; the same arguments give the same result.
    MatchResult Run(int index);

    static constexpr float STEP = 1.0f / 60.0f;

private:
    void PrepareProfile() const;

    SimOptions options;
    std::string botNames;
    ArenaValues values;  // read once; every match plays the same arena
};

}  // namespace game
