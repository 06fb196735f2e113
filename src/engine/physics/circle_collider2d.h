#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

// A circle of `radius` local units around the object's origin plus `offset`. Under a non-uniform scale it
// stays a circle, sized by the larger of the two axis scales (absolute value).
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    WorldShape BuildWorldShape(const Matrix2D& localToWorld, ShapeBuffer& buffer) const override;
    Vector2 ShapeSize() const override { return {radius, 0}; }
};

}  // namespace engine
