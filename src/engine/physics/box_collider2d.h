#pragma once

#include "engine/math/vector.h"
#include "engine/physics/collider2d.h"

namespace engine {

// A rectangle of `size` local units centred on the object's origin plus `offset`, turned and scaled with
// the object (so a skewing parent chain makes it a parallelogram). A zero size touches nothing.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

protected:
    WorldShape BuildWorldShape(const Matrix2D& localToWorld, ShapeBuffer& buffer) const override;
    Vector2 ShapeSize() const override { return size; }
};

}  // namespace engine
