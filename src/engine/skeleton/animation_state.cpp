/*
 * Runs animation clocks on numbered tracks and poses a skeleton from them. Each track holds its
 * current entry, and queued entries hang behind it through nextEntry, each owned by the one
 * before. Update moves the clocks, hands tracks over to queued entries and gathers finished ones
 * before raising callbacks. Apply only reads those clocks, so it can be repeated without advancing
 * anything.
 */
#include "engine/skeleton/animation_state.h"

#include <cmath>
#include <cstdio>

#include "engine/skeleton/skeleton.h"

namespace engine {

namespace {
// NaN, infinite and negative values become 0, so time can stand still but not run backwards.
float SafeSpeed(float value) { return std::isfinite(value) && value > 0 ? value : 0; }

// Whether a track's entry poses the skeleton: there is one and its delay has run out.
bool Started(const TrackEntry* entry) { return entry && !(entry->delay > 0); }

// Whether advancing `entry` from `before` to its current track time reached its animation's end.
bool ReachedEnd(const TrackEntry& entry, float before) {
    float after = entry.trackTime;
    // A step of zero reports nothing, so a paused entry resting on its end does not complete
    // again.
    if (after <= before) return false;
    float duration = entry.animation().duration();
    if (!entry.loop) return !entry.IsComplete() && after >= duration;
    // Every forward step ends a zero-length loop; returning here also avoids dividing by zero
    // below.
    if (duration <= 0) return true;
    // With a duration of 2, going from 1.5 to 2.5 raises the floor from 0 to 1, so an end was
    // passed. Going from 1.5 to 6.5 raises it to 3 but still counts as one completion.
    return std::floor(after / duration) > std::floor(before / duration);
}
}  // namespace

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& animationName,
                                                      bool loop) const {
    // Place converts and resizes without a check of its own, so the track number must be refused
    // here.
    if (track < 0 || track >= MAX_TRACKS) {
        std::fprintf(stderr, "skeleton %s: no track %d for \"%s\"\n", skeletonData->name().c_str(), track,
                     animationName.c_str());
        return nullptr;
    }
    const Animation* animation = skeletonData->FindAnimation(animationName);
    if (!animation) {
        std::fprintf(stderr, "skeleton %s: no animation \"%s\"\n", skeletonData->name().c_str(),
                     animationName.c_str());
        return nullptr;
    }
    return std::make_shared<TrackEntry>(*animation, track, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& animationName, bool loop) {
    std::shared_ptr<TrackEntry> entry = MakeEntry(track, animationName, loop);
    return entry ? Place(track, std::move(entry)) : nullptr;
}

TrackEntry* AnimationState::Place(int track, std::shared_ptr<TrackEntry> entry) {
    // Using track 3 of an empty state creates four slots, three of them null, which is why readers
    // of `tracks` test for null.
    if (tracks.size() <= static_cast<size_t>(track)) tracks.resize(static_cast<size_t>(track) + 1);
    tracks[static_cast<size_t>(track)] = std::move(entry);
    return tracks[static_cast<size_t>(track)].get();
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& animationName, bool loop,
                                         float delay) {
    std::shared_ptr<TrackEntry> entry = MakeEntry(track, animationName, loop);
    if (!entry) return nullptr;
    if (!std::isfinite(delay)) delay = 0;
    TrackEntry* last = GetCurrent(track);
    if (!last) {
        entry->delay = delay > 0 ? delay : 0;
        return Place(track, std::move(entry));
    }
    while (last->next()) last = last->next();
    // The delay is measured on the predecessor's clock. After a 2 second animation, 0.5 starts at
    // 0.5, 0 at 2 and -0.5 at 1.5; -3 would give -1 and is raised to 0 below. A looping
    // predecessor counts as one pass.
    entry->delay = delay > 0 ? delay : last->animation().duration() + delay;
    if (entry->delay < 0) entry->delay = 0;
    last->nextEntry = entry;
    return entry.get();
}

void AnimationState::ClearTrack(int track) {
    // Only the slot is emptied; the vector keeps its size so the other tracks keep their numbers.
    if (track >= 0 && static_cast<size_t>(track) < tracks.size())
        tracks[static_cast<size_t>(track)] = nullptr;
}

void AnimationState::ClearTracks() { tracks.clear(); }

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) return nullptr;
    return tracks[static_cast<size_t>(track)].get();
}

void AnimationState::Update(float delta) {
    // Each factor is cleaned before multiplying, since two negative ones would otherwise give a
    // positive step.
    float scaled = SafeSpeed(delta) * SafeSpeed(timeScale);
    // Entries are held here until their callbacks have run, whatever the callbacks do to the tracks.
    std::vector<std::shared_ptr<TrackEntry>> completed;
    for (size_t t = 0; t < tracks.size(); ++t) AdvanceTrack(t, scaled, completed);
    for (const std::shared_ptr<TrackEntry>& entry : completed) {
        entry->Complete.Raise(*entry);
        Complete.Raise(*entry);
    }
}

void AnimationState::AdvanceTrack(size_t track, float delta,
                                  std::vector<std::shared_ptr<TrackEntry>>& completed) {
    // Held by the track (and, once complete, by `completed`) while it is used here.
    TrackEntry* entry = tracks[track].get();
    if (!entry) return;
    float step = delta * SafeSpeed(entry->timeScale);
    if (entry->delay > 0) {
        if (step < entry->delay) {
            entry->delay -= step;
            return;
        }
        // Only the rest of the step reaches the clock: with a delay of 0.3 and a step of 0.5, the
        // animation starts 0.2 in.
        step -= entry->delay;
        entry->delay = 0;
    }
    float before = entry->trackTime;
    entry->trackTime += step;
    if (ReachedEnd(*entry, before)) {
        ++entry->completions;
        completed.push_back(tracks[track]);
    }
    // A queued entry takes over once its delay has passed, carrying the time left over into its own clock.
    while (entry->nextEntry && entry->trackTime >= entry->nextEntry->delay) {
        // The successor is taken out and its clock set before the track is overwritten, as that
        // may destroy `entry`. With a track time of 2.1 and a delay of 2 it starts at 0.1. The
        // loop lets one long step pass through several short entries.
        std::shared_ptr<TrackEntry> next = std::move(entry->nextEntry);
        next->trackTime = entry->trackTime - next->delay;
        next->delay = 0;
        tracks[track] = std::move(next);  // the entry it replaces is not read again
        entry = tracks[track].get();
        // Measuring from 0 reports an entry whose whole length fits into the time carried over.
        if (ReachedEnd(*entry, 0)) {
            ++entry->completions;
            completed.push_back(tracks[track]);
        }
    }
}

bool AnimationState::Apply(Skeleton& skeleton) const {
    // Starting from the setup pose keeps values of an earlier pose from lingering on bones that no
    // current timeline moves.
    skeleton.SetBonesToSetupPose();
    // Only the colour is put back here; the slot's attachment is left to the timelines.
    for (Slot& slot : skeleton.slots()) slot.color = slot.data().color;
    bool applied = false;
    for (const std::shared_ptr<TrackEntry>& entry : tracks) {
        if (!Started(entry.get())) continue;
        entry->animation().Apply(skeleton, entry->AnimationTime());
        applied = true;
    }
    return applied;
}

void AnimationState::StartedTracks(std::vector<PosedTrack>& out) const {
    out.clear();
    // Uses the same test, time and order as Apply, so the list matches what Apply would pose.
    for (const std::shared_ptr<TrackEntry>& entry : tracks)
        if (Started(entry.get())) out.push_back({&entry->animation(), entry->AnimationTime()});
}

}  // namespace engine
