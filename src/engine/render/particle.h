#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// One live particle of a ParticleSystem. Position, velocity and size are in world units for a system that
// simulates in world space, in the system object's local units otherwise.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float size = 1;
    Color color;
    // Size and colour at birth; the current ones blend from these over the particle's life.
    float startSize = 1;
    Color startColor;
    float age = 0;       // seconds since birth
    float lifetime = 1;  // seconds it lives in all
};

}  // namespace engine
