#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/attachment_timeline.h"
#include "engine/skeleton/bone_timeline.h"
#include "engine/skeleton/color_timeline.h"

namespace engine {

class Skeleton;

// A named motion of a skeleton: a duration in seconds and the timelines that pose bones and slots. An
// animation with no timelines is still a valid clip of its length (its end is reported like any other).
class Animation {
public:
    // A negative or non-finite duration becomes 0.
    Animation(std::string name, float duration);

    const std::string& name() const { return animationName; }
    float duration() const { return length; }

    // Builders; each adds one timeline and returns this animation for chaining.
    Animation& RotateBone(int bone, std::vector<BoneTimeline::Key> keys);
    Animation& TranslateBone(int bone, std::vector<BoneTimeline::Key> keys);
    Animation& ScaleBone(int bone, std::vector<BoneTimeline::Key> keys);
    Animation& SwitchAttachment(int slot, std::vector<AttachmentTimeline::Key> keys);
    Animation& ColorSlot(int slot, std::vector<ColorTimeline::Key> keys);

    // Poses `skeleton` at `time` seconds (the caller wraps or clamps it into [0, duration]).
    void Apply(Skeleton& skeleton, float time) const;

    const std::vector<BoneTimeline>& boneTimelines() const { return bones; }
    const std::vector<AttachmentTimeline>& attachmentTimelines() const { return attachments; }
    const std::vector<ColorTimeline>& colorTimelines() const { return colors; }

private:
    std::string animationName;
    float length;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<ColorTimeline> colors;
};

}  // namespace engine
