/*
 * Builds a skeleton and its animation state from the data asset and poses them each frame.
 * Initialize runs on first need, from Update or from an accessor. Update advances the state, then
 * applies the full pose when frames are drawn or hands it to the deferred pose when they are not.
 * LateUpdate computes the world transforms that PaintRegions reads.
 */
#include "engine/skeleton/skeleton_component.h"

#include "engine/render/frame_drawing.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_art.h"
#include "engine/skeleton/region_attachment.h"

namespace engine {

bool SkeletonComponent::Initialize() {
    if (built) return true;
    if (!skeletonDataAsset) return false;
    built.emplace(Built{engine::Skeleton(skeletonDataAsset), AnimationState(skeletonDataAsset), {}});
    // The skin goes in before the slots are reset, since the reset looks up each setup attachment
    // in the current skin. The animation is then applied over that setup.
    if (!initialSkinName.empty()) built->skeleton.SetSkin(initialSkinName);
    built->skeleton.SetSlotsToSetupPose();
    if (!startingAnimation.empty()) built->state.SetAnimation(0, startingAnimation, loop);
    built->state.Apply(built->skeleton);
    built->skeleton.UpdateWorldTransform();
    return true;
}

engine::Skeleton* SkeletonComponent::skeleton() {
    if (!Initialize()) return nullptr;
    // A caller may read or change any bone, so a pending pose is written first; updating the world
    // transforms is left to the caller.
    built->pose.WriteAll(built->skeleton);
    return &built->skeleton;
}

// Leaves a pending pose unwritten, so a caller follows up with PoseChain for the bone it reads.
engine::Skeleton* SkeletonComponent::skeletonForBones() { return Initialize() ? &built->skeleton : nullptr; }

void SkeletonComponent::PoseChain(const Bone& bone) {
    if (built) built->pose.WriteChain(built->skeleton, bone);
}

AnimationState* SkeletonComponent::animationState() { return Initialize() ? &built->state : nullptr; }

void SkeletonComponent::Update() {
    // Data given after the component woke is picked up here, so building an object field by field works.
    if (!Initialize()) return;
    built->state.Update(FrameDeltaTime() * timeScale);
    if (FrameDrawing::FramesDrawn())
        built->state.Apply(built->skeleton);
    else
        built->pose.Take(built->state, built->skeleton);
}

// Only the drawing reads the whole pose; a bone follower brings its own bone's chain up to date itself.
void SkeletonComponent::LateUpdate() {
    if (built && FrameDrawing::FramesDrawn()) skeleton()->UpdateWorldTransform();
}

const engine::Skeleton* SkeletonComponent::shownSkeleton() const {
    return built && built->skeleton.color.a > 0 ? &built->skeleton : nullptr;
}

void SkeletonComponent::PaintRegions(Painter& painter, Sprite& scratch) const {
    // `built` must be set here, which a non-null shownSkeleton() guarantees.
    const engine::Skeleton& skeleton = built->skeleton;
    for (const Slot& slot : skeleton.slots()) {
        const Attachment* attachment = slot.attachment();
        const auto* region = attachment ? attachment->As<RegionAttachment>() : nullptr;
        if (!region) continue;
        Color tint = skeleton.color * slot.color * region->color;
        if (tint.a <= 0) continue;
        painter.Save();
        painter.Concat(slot.bone().worldMatrix() * region->boxMatrix());
        scratch.name = region->path;
        scratch.size = {region->width, region->height};
        SpriteArt::Paint(painter, scratch, tint);
        painter.Restore();
    }
}

}  // namespace engine
