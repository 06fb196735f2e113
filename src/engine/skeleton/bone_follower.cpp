#include "engine/skeleton/bone_follower.h"

#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/skeleton/skeleton_component.h"

namespace engine {

namespace {

// Brings `bone` and its ancestors to their current pose, root first.
void RefreshChain(Bone& bone) {
    if (bone.parent()) RefreshChain(*bone.parent());
    bone.UpdateWorldTransform();
}

}  // namespace

bool BoneFollower::SetBone(const std::string& name) {
    boneName = name;
    return Follow();
}

SkeletonComponent* BoneFollower::Owner() const {
    return skeletonRenderer ? skeletonRenderer.get() : GetComponentInParent<SkeletonComponent>();
}

Bone* BoneFollower::bone() const {
    SkeletonComponent* owner = Owner();
    Bone* found = owner ? Find(*owner) : nullptr;
    // Only this bone's chain is read, so a pose the skeleton has not written yet is written there alone.
    if (found) owner->PoseChain(*found);
    return found;
}

// Bone names are unique within a skeleton, so the bone found last time is still the one while the bone at
// its place bears the name: a changed name, skin data or skeleton falls back to the search.
Bone* BoneFollower::Find(SkeletonComponent& owner) const {
    Skeleton* skeleton = owner.skeletonForBones();
    if (!skeleton || boneName.empty()) return nullptr;
    std::vector<Bone>& bones = skeleton->bones();
    if (foundIndex < bones.size() && bones[foundIndex].name() == boneName) return &bones[foundIndex];
    Bone* found = skeleton->FindBone(boneName);
    if (found) foundIndex = static_cast<std::size_t>(found - bones.data());
    return found;
}

bool BoneFollower::Follow() {
    if (!skeletonRenderer) skeletonRenderer = Owner();
    Bone* followed = bone();
    if (!followed) return false;
    RefreshChain(*followed);
    SkeletonComponent* owner = skeletonRenderer.get();

    // The bone in world space, then in the space of this object's parent.
    Matrix2D world = owner->transform().localToWorldMatrix() * followed->worldMatrix();
    Transform& self = transform();
    Matrix2D local = self.parent() ? self.parent()->worldToLocalMatrix() * world : world;

    if (followPosition) self.SetLocalPosition({local.tx, local.ty, self.localPosition().z});
    float scaleX = std::sqrt(local.a * local.a + local.b * local.b);
    if (followRotation) self.SetLocalRotation(Mathf::AngleOf(local.a, local.b));
    if (followScale) {
        float scaleY = scaleX > 0 ? local.determinant() / scaleX : 0;
        self.SetLocalScale({scaleX, scaleY, self.localScale().z});
    }
    return true;
}

}  // namespace engine
