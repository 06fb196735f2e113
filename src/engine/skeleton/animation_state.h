#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/event.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/track_entry.h"

namespace engine {

class Skeleton;

// Plays a skeleton's animations on numbered tracks; higher tracks are applied over lower ones. Time moves
// only through Update; the pose is written only by Apply. Completion callbacks run at the end of Update,
// after every track has advanced, so a callback may set, add or clear animations on this state.
class AnimationState {
public:
    static constexpr int MAX_TRACKS = 16;

    // `data` must not be null.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : skeletonData(std::move(data)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    AnimationState(AnimationState&&) = default;
    AnimationState& operator=(AnimationState&&) = default;

    // Replaces whatever plays or is queued on `track` and starts `animationName` from its beginning. Returns
    // null (one stderr line, the track untouched) for an animation the data lacks or a bad track number.
    TrackEntry* SetAnimation(int track, const std::string& animationName, bool loop);
    // Queues `animationName` after the last entry of `track`, starting `delay` seconds after that entry
    // starts; a delay <= 0 counts from that entry's end instead (0 = right at its end). On an empty track
    // it starts after `delay` seconds. Null as SetAnimation for bad names or tracks.
    TrackEntry* AddAnimation(int track, const std::string& animationName, bool loop, float delay);
    // Stops and forgets the track's current and queued entries; the pose keeps the last applied values.
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on `track`, or null.
    TrackEntry* GetCurrent(int track) const;

    // Advances every track by `delta` seconds times `timeScale`, starts queued entries whose time has come
    // and then raises the completion callbacks: at most once per entry per Update.
    void Update(float delta);
    // Poses `skeleton` (made from the same data): bones and slot colours from the setup pose, then every
    // started track in order. False when no track is playing (the skeleton is then in its setup pose).
    bool Apply(Skeleton& skeleton) const;

    // An animation at the time a started track poses it.
    struct PosedTrack {
        const Animation* animation;
        float time;
    };
    // Fills `out` with what Apply would pose now: every started track, lowest first.
    void StartedTracks(std::vector<PosedTrack>& out) const;

    const SkeletonData& data() const { return *skeletonData; }

    // Speed of every track; 0 holds the whole state still.
    float timeScale = 1;
    // Raised, after the entry's own Complete, each time any entry reaches its animation's end.
    Event<TrackEntry&> Complete;

private:
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& animationName, bool loop) const;
    // Makes `entry` the current one of `track` (a valid track number), dropping what was there.
    TrackEntry* Place(int track, std::shared_ptr<TrackEntry> entry);
    void AdvanceTrack(size_t track, float delta, std::vector<std::shared_ptr<TrackEntry>>& completed);

    std::shared_ptr<const SkeletonData> skeletonData;
    std::vector<std::shared_ptr<TrackEntry>> tracks;
};

}  // namespace engine
