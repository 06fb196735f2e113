#pragma once

#include "engine/math/cached_turn.h"
#include "engine/math/matrix2d.h"
#include "engine/math/vector.h"
#include "engine/skeleton/bone_data.h"

namespace engine {

// A bone of a Skeleton instance: its current local pose and, after Skeleton::UpdateWorldTransform, its
// transform in skeleton space (the space of the object that carries the skeleton).
class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : setup(&data), parentBone(parent) { SetToSetupPose(); }

    const BoneData& data() const { return *setup; }
    const std::string& name() const { return setup->name; }
    Bone* parent() const { return parentBone; }

    // Local pose relative to the parent; animations write it from the setup pose each time they are applied.
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    void SetToSetupPose();
    // Recomputes the world transform from the local pose; the parent's must already be current.
    void UpdateWorldTransform();

    // Skeleton-space transform as of the last UpdateWorldTransform.
    const Matrix2D& worldMatrix() const { return world; }
    float worldX() const { return world.tx; }
    float worldY() const { return world.ty; }
    // Direction of the bone's x axis in skeleton space, degrees.
    float WorldRotationX() const;
    // Lengths of the bone's axes in skeleton space; the y one is negative when the chain mirrors the bone.
    float WorldScaleX() const;
    float WorldScaleY() const;

    Vector2 LocalToWorld(Vector2 local) const { return world.MultiplyPoint(local); }
    Vector2 WorldToLocal(Vector2 skeletonPoint) const { return world.inverse().MultiplyPoint(skeletonPoint); }
    // A direction given in degrees in the bone's space, in skeleton space (mirroring reverses it).
    float LocalToWorldRotation(float localDegrees) const;

private:
    const BoneData* setup;
    Bone* parentBone;
    Matrix2D world;
    CachedTurn turned;  // of `rotation`: a bone the pose does not turn keeps its trigonometry
};

}  // namespace engine
