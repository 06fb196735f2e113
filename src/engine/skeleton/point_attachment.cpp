/*
 * Takes the marked point and its angle through the given bone's world transform into skeleton
 * space.
 */
#include "engine/skeleton/point_attachment.h"

#include "engine/skeleton/bone.h"

namespace engine {

Vector2 PointAttachment::ComputeWorldPosition(const Bone& bone) const { return bone.LocalToWorld({x, y}); }

float PointAttachment::ComputeWorldRotation(const Bone& bone) const {
    return bone.LocalToWorldRotation(rotation);
}

}  // namespace engine
