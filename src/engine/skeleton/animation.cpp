/*
 * Collects a clip's timelines and plays them onto a skeleton. The builder methods sort them into
 * three lists by what they drive, and Apply hands the same time to each timeline, keeping no
 * playback state of its own.
 */
#include "engine/skeleton/animation.h"

#include <cmath>

namespace engine {

// NaN, infinity and -2 all give a length of 0.
Animation::Animation(std::string name, float duration)
    : animationName(std::move(name)), length(std::isfinite(duration) && duration > 0 ? duration : 0) {}

Animation& Animation::RotateBone(int bone, std::vector<BoneTimeline::Key> keys) {
    bones.emplace_back(BoneTimeline::Property::Rotate, bone, std::move(keys));
    return *this;
}

Animation& Animation::TranslateBone(int bone, std::vector<BoneTimeline::Key> keys) {
    bones.emplace_back(BoneTimeline::Property::Translate, bone, std::move(keys));
    return *this;
}

Animation& Animation::ScaleBone(int bone, std::vector<BoneTimeline::Key> keys) {
    bones.emplace_back(BoneTimeline::Property::Scale, bone, std::move(keys));
    return *this;
}

Animation& Animation::SwitchAttachment(int slot, std::vector<AttachmentTimeline::Key> keys) {
    attachments.emplace_back(slot, std::move(keys));
    return *this;
}

Animation& Animation::ColorSlot(int slot, std::vector<ColorTimeline::Key> keys) {
    colors.emplace_back(slot, std::move(keys));
    return *this;
}

void Animation::Apply(Skeleton& skeleton, float time) const {
    // Within a list, timelines run in the order they were added, so of two that switch the same
    // slot's attachment the later one has the last word.
    for (const BoneTimeline& t : bones) t.Apply(skeleton, time);
    for (const AttachmentTimeline& t : attachments) t.Apply(skeleton, time);
    for (const ColorTimeline& t : colors) t.Apply(skeleton, time);
}

}  // namespace engine
