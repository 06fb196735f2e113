/*
 * Carries the polygon's points one by one through a bone's world transform, keeping their number
 * and order.
 */
#include "engine/skeleton/bounding_box_attachment.h"

#include "engine/skeleton/bone.h"

namespace engine {

std::vector<Vector2> BoundingBoxAttachment::ComputeWorldVertices(const Bone& bone) const {
    std::vector<Vector2> out;
    out.reserve(vertices.size());
    for (Vector2 v : vertices) out.push_back(bone.LocalToWorld(v));
    return out;
}

}  // namespace engine
