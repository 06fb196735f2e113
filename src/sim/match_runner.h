#pragma once

#include <memory>

#include "engine/engine.h"
#include "scenes/game_start.h"
#include "sim/match_result.h"
#include "sim/sim_options.h"
#include "sim/steady_frames.h"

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
    // The bench: plays match 0 until every bot and mana point has spawned, then times `frames` more frames
    // (the match clock is stopped, so the arena stays as crowded as it got).
    SteadyFrames TimeSteadyFrames(int frames);

    static constexpr float STEP = 1.0f / 60.0f;

private:
    // Loads match `index` on a new career, the autopilot on the player's fish.
    void Begin(int index);

    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    StartOptions start;
    std::uint64_t seed;
    bool immortal;
};

}  // namespace game
