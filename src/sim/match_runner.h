#pragma once

#include <memory>

#include "engine/engine.h"
#include "scenes/game_start.h"
#include "sim/match_result.h"
#include "sim/sim_options.h"

namespace game {

// Plays whole arena matches headless at a fixed 60 Hz step, the player's fish steered by the autopilot,
// and reports what happened. It boots the game as the window does and plays every match through the same
// reload of the arena scene, in one engine. A match ends when the clock runs out or the player's fish dies
// for good.
class MatchRunner {
public:
    explicit MatchRunner(const SimOptions& options);

    // Match `index` uses seed options.seed + index on a new career (a first-run profile, or the stored one
    // read again), so the same arguments give the same result whatever was played before.
    MatchResult Run(int index);

    static constexpr float STEP = 1.0f / 60.0f;

private:
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    StartOptions start;
    std::uint64_t seed;
};

}  // namespace game
