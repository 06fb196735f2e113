#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/skeleton/attachment.h"

namespace engine {

class Bone;

// A hit polygon in its slot bone's space: a simple polygon, counter-clockwise, possibly concave. An object
// that follows the bone can use `vertices` directly as a collider's points.
class BoundingBoxAttachment : public Attachment {
public:
    static constexpr Type TYPE = Type::BoundingBox;
    explicit BoundingBoxAttachment(std::string name) : Attachment(std::move(name)) {}
    Type type() const override { return TYPE; }

    // The polygon in skeleton space, through `bone`'s current world transform.
    std::vector<Vector2> ComputeWorldVertices(const Bone& bone) const;

    std::vector<Vector2> vertices;
};

}  // namespace engine
