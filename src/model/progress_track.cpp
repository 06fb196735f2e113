/*
 * Derives a bar fill, a counter's end value and an icon count from plain numbers; no state is
 * kept, so the functions can be called in any order.
 */
#include "model/progress_track.h"

#include <algorithm>

#include "model/saturating_add.h"

namespace game {

float ProgressTrack::Fill(int current, int target) {
    if (target <= 0) return 1;
    return std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f);
}

int ProgressTrack::CounterEnd(int current, int gain, int target) {
    if (target <= 0) return current;
    return std::clamp(SaturatingAdd(current, gain), 0, target);
}

int ProgressTrack::Icons(int gain, int current, int target) {
    if (target <= 0) return 0;
    // With gain 5, current 8 and target 10, only 2 icons fly; a current already past the target
    // gives 0.
    return std::max(0, std::min(gain, target - std::min(current, target)));
}

bool ProgressTrack::Reached(int current, int target) { return target > 0 && current >= target; }

}  // namespace game
