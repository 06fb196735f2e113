#pragma once

#include <cstddef>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {

class Bone;
class SkeletonComponent;

// Keeps its object on a bone of a skeleton: the bone's position, direction and (optionally) its scale,
// through the skeleton object's transform, whatever this object's parent is (usually the skeleton object).
// Order: it places the object in its LateUpdate from the pose of that frame, bringing the bone's chain
// up to date itself, so it needs no particular order among the LateUpdates and a collider on the object is
// in place for the next frame's physics step. SetBone and switching it on place the object at once, so a
// collider added in the same call is right for this frame's step too.
// Warning: a skeleton chain that skews (a non-uniform scale under a turned bone) is followed without the
// skew.
class BoneFollower : public Component {
public:
    // The skeleton to follow; when unset, the first one found on this object or its parents.
    Ref<SkeletonComponent> skeletonRenderer;
    std::string boneName;
    bool followPosition = true;
    bool followRotation = true;
    // Takes the bone's scale in skeleton space (its own scale times its parent bones'); a mirrored bone gives
    // a negative y scale. The object's own scale is kept otherwise.
    bool followScale = false;

    // Follows `name` from now on and places the object at once; false when there is no skeleton or no such
    // bone (the object is then left where it is).
    bool SetBone(const std::string& name);
    // Places the object on the bone's current pose; false (nothing moved) without a skeleton or bone.
    bool Follow();
    // The followed bone with its skeleton's current pose, or null; valid for this call only.
    Bone* bone() const;

protected:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    // The skeleton set, else the nearest one on this object or above.
    SkeletonComponent* Owner() const;
    // The bone of that name in the owner's skeleton, or null; its pose may still be pending.
    Bone* Find(SkeletonComponent& owner) const;

    // Where the followed bone stood in its skeleton's bones when last found (a frame's lookup, not a search).
    mutable std::size_t foundIndex = 0;
};

}  // namespace engine
