/*
 * Turns a box's size into four local corners and hands them to the shape buffer as one polygon.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

namespace engine {

WorldShape BoxCollider2D::BuildWorldShape(const Matrix2D& m, ShapeBuffer& buffer) const {
    // Absolute values keep the corners counter-clockwise when a size is negative.
    float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    const Vector2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    WorldShape shape = buffer.BeginPolygon();
    buffer.AddPart(shape, corners, 4, offset, m);
    return shape;
}

}  // namespace engine
