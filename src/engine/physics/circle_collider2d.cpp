#include "engine/physics/circle_collider2d.h"

#include <algorithm>

namespace engine {

WorldShape CircleCollider2D::BuildWorldShape(const Matrix2D& m, ShapeBuffer& /*buffer*/) const {
    float scaleX = Vector2{m.a, m.b}.magnitude();
    float scaleY = Vector2{m.c, m.d}.magnitude();
    return ShapeBuffer::Circle(m.MultiplyPoint(offset), radius * std::max(scaleX, scaleY));
}

}  // namespace engine
