#pragma once

#include <memory>
#include <string>

#include "engine/object/event.h"
#include "engine/skeleton/animation.h"

namespace engine {

// One animation playing (or queued) on a track of an AnimationState. Entries are owned by the state; a
// pointer to one stays valid while it is current or queued, and during the callbacks it raises.
class TrackEntry {
public:
    TrackEntry(const Animation& animation, int trackIndex, bool loop)
        : loop(loop), clip(&animation), track(trackIndex) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const Animation& animation() const { return *clip; }
    const std::string& animationName() const { return clip->name(); }
    int trackIndex() const { return track; }

    bool loop;
    // Seconds played since the entry started (after its delay), already multiplied by the time scales.
    float trackTime = 0;
    // Speed of this entry relative to the state; 0 holds it still.
    float timeScale = 1;
    // Seconds still to wait before the entry starts (for a queued entry: track time of the entry before it).
    float delay = 0;

    // The time within the animation: wrapped for a looping entry, held at the end otherwise.
    float AnimationTime() const;
    // True once the animation has reached its end at least once.
    bool IsComplete() const { return completions > 0; }
    // The entry queued to follow this one, or null.
    TrackEntry* next() const { return nextEntry.get(); }

    // Raised each time the animation reaches its end: every cycle of a looping entry, once otherwise.
    Event<TrackEntry&> Complete;

private:
    friend class AnimationState;

    const Animation* clip;
    int track;
    int completions = 0;
    std::shared_ptr<TrackEntry> nextEntry;
};

}  // namespace engine
