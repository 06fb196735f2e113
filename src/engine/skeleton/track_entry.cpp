/*
 * Turns track time into clip time: 2.5 seconds into a 1-second clip gives 0.5 looping, 1
 * otherwise.
 */
#include "engine/skeleton/track_entry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
    float duration = clip->duration();
    // fmod by zero would give NaN.
    if (duration <= 0) return 0;
    return loop ? std::fmod(trackTime, duration) : std::min(trackTime, duration);
}

}  // namespace engine
