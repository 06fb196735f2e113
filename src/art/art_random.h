#pragma once

#include <cstdint>

namespace game {

// A small seeded number stream for placing details in a drawing: the same seed gives the same picture on
// every run, and drawing never touches the game's own random numbers.
class ArtRandom {
public:
    explicit ArtRandom(std::uint32_t seed) : state((seed * 2654435761u + 1013904223u) | 1u) {}

    // Uniform in [0, 1).
    float Next();
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint32_t state;
};

}  // namespace game
