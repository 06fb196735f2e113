#pragma once

namespace game {

// The arithmetic of one progress track of the results (heads toward the next fish or sword, boss kills
// toward the next boss skin, matches toward the next level skin). A target of 0 or less is a track that
// cannot be earned: its bar shows full, its counter stays put, no icon flies and nothing unlocks.
class ProgressTrack {
public:
    ProgressTrack() = delete;

    // The bar's fill for `current` of `target`, in [0, 1].
    static float Fill(int current, int target);
    // Where the counter stops after `gain` more: at most the target, never below 0.
    static int CounterEnd(int current, int gain, int target);
    // How many icons fly for `gain`: no more than the counter still lacks, never negative.
    static int Icons(int gain, int current, int target);
    // The counter has reached a target that can be reached.
    static bool Reached(int current, int target);
};

}  // namespace game
