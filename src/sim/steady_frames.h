#pragma once

#include <string>
#include <vector>

namespace game {

// What the simulator's bench measured: the wall time of each frame played once the arena was full.
struct SteadyFrames {
    int spawnFrames = 0;  // frames it took every bot and mana point to spawn
    int fish = 0;         // fish in the arena at the end, the player's included
    long long objects = 0;
    std::vector<double> frameMs;

    // The q-quantile (0..1) of the frame times; 0 without frames.
    double Quantile(double q) const;
    double Mean() const;
    std::string ToJson() const;
    std::string ToText() const;
};

}  // namespace game
