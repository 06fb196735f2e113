#include "engine/physics/circle_collider2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape CircleCollider2D::BuildWorldShape(const Matrix2D& m, ShapeBuffer& /*buffer*/) const {
    // The larger axis scale; one square root serves, as the root keeps the order of its arguments.
    float scale = std::sqrt(std::max(Vector2{m.a, m.b}.sqrMagnitude(), Vector2{m.c, m.d}.sqrMagnitude()));
    return ShapeBuffer::Circle(m.MultiplyPoint(offset), radius * scale);
}

}  // namespace engine
