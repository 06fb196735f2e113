/*
 * Turns a bone's local pose into a skeleton-space matrix, from which the world queries are
 * answered. Changing a pose field does not affect them until UpdateWorldTransform runs again.
 */
#include "engine/skeleton/bone.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void Bone::SetToSetupPose() {
    x = setup->x;
    y = setup->y;
    rotation = setup->rotation;
    scaleX = setup->scaleX;
    scaleY = setup->scaleY;
}

void Bone::UpdateWorldTransform() {
    turned.Turn(rotation);
    Matrix2D local = Matrix2D::TRS({x, y}, turned.cos(), turned.sin(), {scaleX, scaleY});
    // The parent stands on the left so that the local transform acts first.
    world = parentBone ? parentBone->world * local : local;
}

float Bone::WorldRotationX() const { return Mathf::AngleOf(world.a, world.b); }

float Bone::WorldScaleX() const { return std::sqrt(world.a * world.a + world.b * world.b); }

float Bone::WorldScaleY() const {
    float length = std::sqrt(world.c * world.c + world.d * world.d);
    // Mirroring is charged to the y axis alone: a root scaled by (-1, 1) reports 1 for x and -1
    // for y.
    return world.determinant() < 0 ? -length : length;
}

float Bone::LocalToWorldRotation(float localDegrees) const {
    float r = localDegrees * Mathf::Deg2Rad;
    Vector2 dir = world.MultiplyVector({std::cos(r), std::sin(r)});
    return Mathf::AngleOf(dir.x, dir.y);
}

}  // namespace engine
