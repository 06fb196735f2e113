/*
 * Holds back an animation pose and writes it into the skeleton on demand. Take gathers the started
 * tracks and applies their attachment switches, WriteChain fills in one bone with its ancestors,
 * and WriteAll writes everything and ends the pending state. Take has to come first, as both
 * writers do nothing without a pending pose.
 */
#include "engine/skeleton/deferred_pose.h"

#include "engine/skeleton/skeleton.h"

namespace engine {

void DeferredPose::Take(const AnimationState& state, Skeleton& skeleton) {
    state.StartedTracks(tracks);
    for (const AnimationState::PosedTrack& track : tracks)
        for (const AttachmentTimeline& t : track.animation->attachmentTimelines())
            t.Apply(skeleton, track.time);
    // The number wraps to 0 after 2^32 poses, when old marks could match new numbers. Then, or
    // when the bone count changes, the marks restart at 0 and the pose at 1.
    if (++poseNumber == 0 || writtenPose.size() != skeleton.bones().size()) {
        writtenPose.assign(skeleton.bones().size(), 0);
        poseNumber = 1;
    }
    isPending = true;
}

void DeferredPose::WriteChain(Skeleton& skeleton, const Bone& bone) {
    if (!isPending) return;
    for (const Bone* b = &bone; b; b = b->parent()) {
        auto index = static_cast<std::size_t>(b - skeleton.bones().data());
        if (writtenPose[index] == poseNumber) return;  // and so are the bones above it
        WriteBone(skeleton, index);
        writtenPose[index] = poseNumber;
    }
}

// The bone's share of AnimationState::Apply: its setup pose, then its timelines track by track, in order.
void DeferredPose::WriteBone(Skeleton& skeleton, std::size_t index) const {
    skeleton.bones()[index].SetToSetupPose();
    for (const AnimationState::PosedTrack& track : tracks)
        for (const BoneTimeline& t : track.animation->boneTimelines())
            if (t.bone() == static_cast<int>(index)) t.Apply(skeleton, track.time);
}

void DeferredPose::WriteAll(Skeleton& skeleton) {
    if (!isPending) return;
    isPending = false;
    // Bones WriteChain has already written start again from the setup pose, so additive keys are
    // not added twice.
    skeleton.SetBonesToSetupPose();
    for (Slot& slot : skeleton.slots()) slot.color = slot.data().color;
    for (const AnimationState::PosedTrack& track : tracks) {
        for (const BoneTimeline& t : track.animation->boneTimelines()) t.Apply(skeleton, track.time);
        for (const ColorTimeline& t : track.animation->colorTimelines()) t.Apply(skeleton, track.time);
    }
}

}  // namespace engine
