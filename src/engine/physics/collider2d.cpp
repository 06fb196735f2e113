#include "engine/physics/collider2d.h"

#include "engine/object/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider2D::~Collider2D() {
    // Normally OnDisable has unregistered it already; this only guards a collider freed without hooks.
    if (world) world->Forget(*this);
}

Rect Collider2D::bounds() const {
    ShapeBuffer scratch;
    return BuildWorldShape(transform().localToWorldMatrix(), scratch).box.ToRect();
}

void Collider2D::OnEnable() {
    PhysicsWorld::Current().Register(*this);
}

void Collider2D::OnDisable() {
    if (world) world->Unregister(*this);
}

}  // namespace engine
