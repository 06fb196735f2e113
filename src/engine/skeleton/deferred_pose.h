#pragma once

#include <cstdint>
#include <vector>

#include "engine/skeleton/animation_state.h"

namespace engine {

class Bone;
class Skeleton;

// A pose an AnimationState asked for, written into the skeleton only where it is read. An engine that never
// draws reads most skeletons through a few followed bones alone (a fish's hit outline rides its body bone
// while only its tail and fins move), so the other bones' timelines need not run every frame. What is written
// is exactly what AnimationState::Apply would have written when the pose was taken, whatever the state does
// afterwards.
// Warning: a bone or slot changed by hand while the pose is still pending is overwritten when the pose is
// written; take the skeleton through SkeletonComponent::skeleton(), which writes it first.
class DeferredPose {
public:
    // Takes the pose of `state` as it stands now. The attachment switches are made at once: unlike bone and
    // colour values, which every pose writes afresh from the setup, a switched attachment stays.
    void Take(const AnimationState& state, Skeleton& skeleton);
    bool pending() const { return isPending; }
    // Writes the pose into `bone` (of `skeleton`) and the bones above it, as far as not written yet.
    void WriteChain(Skeleton& skeleton, const Bone& bone);
    // Writes the whole pose (every bone, the slot colours) if one is pending, and forgets it.
    void WriteAll(Skeleton& skeleton);

private:
    void WriteBone(Skeleton& skeleton, std::size_t index) const;

    std::vector<AnimationState::PosedTrack> tracks;
    // Per bone, the number of the last pose written into it; poses are numbered from 1 as they are taken, so
    // taking one marks every bone unwritten without touching the list.
    std::vector<std::uint32_t> writtenPose;
    std::uint32_t poseNumber = 0;
    bool isPending = false;
};

}  // namespace engine
