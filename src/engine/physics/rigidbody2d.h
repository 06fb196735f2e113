#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/physics/force_mode2d.h"

namespace engine {

class PhysicsWorld;

// A moving body: each physics step (before contacts are found) it integrates its velocity and moves its
// object's transform, children and colliders with it. Bodies never collide with each other; their
// colliders are triggers. Only while enabled and active in the hierarchy; the velocity is kept meanwhile.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    // World units per second.
    Vector2 velocity;
    // Forces and impulses are divided by it; a mass that is not positive makes the body deaf to them
    // (its velocity can still be set directly).
    float mass = 1;
    // Multiplies the world's gravity; 0 (the default) for a body that only flies as it was pushed.
    float gravityScale = 0;
    // Linear damping per second: 0 keeps the speed, larger values slow the body down smoothly.
    float drag = 0;

    // Pushes the body: a Force acts during the next step only, an Impulse changes the velocity now.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    // Velocity and position after `dt` seconds under `gravity` (semi-implicit Euler), then forces are spent.
    void Integrate(float dt, Vector2 gravity);
    float inverseMass() const;

    PhysicsWorld* world = nullptr;  // set while registered
    Vector2 pendingForce;
};

}  // namespace engine
