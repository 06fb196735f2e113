/*
 * Turns pushes into velocity and velocity into movement, one physics step at a time. AddForce
 * either changes the velocity at once or adds to pendingForce, which the next Integrate applies
 * and clears; enabling registers the body with the current world, while disabling or destroying it
 * unregisters it.
 */
#include "engine/physics/rigidbody2d.h"

#include <cmath>

#include "engine/object/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (world) world->Unregister(*this);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!std::isfinite(force.x) || !std::isfinite(force.y)) return;
    if (mode == ForceMode2D::Impulse)
        velocity += force * inverseMass();
    else
        pendingForce += force;
}

float Rigidbody2D::inverseMass() const { return mass > 0 && std::isfinite(mass) ? 1.0f / mass : 0.0f; }

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().Register(*this); }

void Rigidbody2D::OnDisable() {
    if (world) world->Unregister(*this);
}

void Rigidbody2D::Integrate(float dt, Vector2 gravity) {
    velocity += (gravity * gravityScale + pendingForce * inverseMass()) * dt;
    // For a non-negative dt the factor stays within 0 and 1, so strong drag cannot reverse the
    // motion: drag 2 over 0.5 s halves the velocity.
    if (drag > 0) velocity *= 1.0f / (1.0f + dt * drag);
    pendingForce = {};
    if (velocity == Vector2{}) return;
    Transform& t = transform();
    Vector3 p = t.position();
    t.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

}  // namespace engine
