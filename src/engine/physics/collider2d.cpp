#include "engine/physics/collider2d.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider2D::~Collider2D() {
    // Normally OnDisable has unregistered it already; this only guards a collider freed without hooks.
    if (world) world->Forget(*this);
}

// The scratch buffer keeps its storage from call to call, so asking every frame allocates nothing.
Rect Collider2D::bounds() const {
    thread_local ShapeBuffer scratch;
    scratch.Clear();
    return BuildWorldShape(transform().localToWorldMatrix(), scratch).box.ToRect();
}

void Collider2D::OnEnable() { PhysicsWorld::Current().Register(*this); }

// A scene being unloaded ends its contacts silently: nothing of it may run game logic (retarget, spawn,
// draw random numbers) while it goes.
void Collider2D::OnDisable() {
    if (!world) return;
    if (gameObject().scene().unloading())
        world->Forget(*this);
    else
        world->Unregister(*this);
}

}  // namespace engine
