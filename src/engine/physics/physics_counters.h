#pragma once

#include <cstdint>

namespace engine {

// What the last physics step did, for benchmarks and the simulator's report.
struct PhysicsCounters {
    int colliders = 0;                // colliders taking part: enabled, on objects active in the hierarchy
    int bodies = 0;                   // moving bodies integrated
    std::int64_t candidatePairs = 0;  // pairs the grid's sweep looked at
    int pairsTested = 0;              // exact shape tests run (boxes overlap, layers may touch, two groups)
    int contacts = 0;                 // overlapping pairs after the step
    int began = 0;                    // contacts that began in the step
    int ended = 0;                    // contacts that ended in the step because the shapes parted
};

}  // namespace engine
