/*
 * Turns a bone's keyed values into its local pose. Each value is computed from the setup pose, not
 * from what the bone holds now, so applying the same time twice gives the same result.
 */
#include "engine/skeleton/bone_timeline.h"

#include "engine/math/mathf.h"
#include "engine/math/timeline_keys.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

BoneTimeline::BoneTimeline(Property property, int bone, std::vector<Key> keys)
    : prop(property), boneIndex(bone), keyList(SortedKeys(std::move(keys))) {}

void BoneTimeline::Apply(Skeleton& skeleton, float time) const {
    if (keyList.empty() || boneIndex < 0 || boneIndex >= static_cast<int>(skeleton.bones().size())) return;
    KeySpan<Key> span = FindKeySpan(keyList, time);
    float x = Mathf::LerpUnclamped(span.from->x, span.to->x, span.t);
    float y = Mathf::LerpUnclamped(span.from->y, span.to->y, span.t);
    Bone& bone = skeleton.bones()[static_cast<size_t>(boneIndex)];
    const BoneData& setup = bone.data();
    switch (prop) {
        case Property::Rotate:
            bone.rotation = setup.rotation + x;
            break;
        case Property::Translate:
            bone.x = setup.x + x;
            bone.y = setup.y + y;
            break;
        case Property::Scale:
            // Scale keys are factors, not offsets: a setup scale of 2 with a blended key of 1.5
            // gives 3, and a key of 1 keeps the setup scale.
            bone.scaleX = setup.scaleX * x;
            bone.scaleY = setup.scaleY * y;
            break;
    }
}

}  // namespace engine
