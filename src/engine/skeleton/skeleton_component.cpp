#include "engine/skeleton/skeleton_component.h"

namespace engine {

bool SkeletonComponent::Initialize() {
    if (built) return true;
    if (!skeletonDataAsset) return false;
    built.emplace(Built{engine::Skeleton(skeletonDataAsset), AnimationState(skeletonDataAsset)});
    if (!initialSkinName.empty()) built->skeleton.SetSkin(initialSkinName);
    built->skeleton.SetSlotsToSetupPose();
    if (!startingAnimation.empty()) built->state.SetAnimation(0, startingAnimation, loop);
    built->state.Apply(built->skeleton);
    built->skeleton.UpdateWorldTransform();
    return true;
}

engine::Skeleton* SkeletonComponent::skeleton() { return Initialize() ? &built->skeleton : nullptr; }

AnimationState* SkeletonComponent::animationState() { return Initialize() ? &built->state : nullptr; }

void SkeletonComponent::Update() {
    // Data given after the component woke is picked up here, so building an object field by field works.
    if (!Initialize()) return;
    built->state.Update(FrameDeltaTime() * timeScale);
    built->state.Apply(built->skeleton);
}

void SkeletonComponent::LateUpdate() {
    if (built) built->skeleton.UpdateWorldTransform();
}

}  // namespace engine
