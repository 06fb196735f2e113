#pragma once

#include "engine/math/vector.h"
#include "engine/skeleton/attachment.h"

namespace engine {

class Bone;

// A marked point with a direction in its slot bone's space, such as where a sword is mounted.
class PointAttachment : public Attachment {
public:
    static constexpr Type TYPE = Type::Point;
    explicit PointAttachment(std::string name) : Attachment(std::move(name)) {}
    Type type() const override { return TYPE; }

    // The point in skeleton space, through `bone`'s current world transform.
    Vector2 ComputeWorldPosition(const Bone& bone) const;
    // The point's direction in skeleton space, in degrees.
    float ComputeWorldRotation(const Bone& bone) const;

    float x = 0;
    float y = 0;
    float rotation = 0;
};

}  // namespace engine
