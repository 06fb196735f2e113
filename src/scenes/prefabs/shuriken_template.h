#pragma once

#include <string>

#include "engine/object/prefab.h"

namespace game {

// Values of a throwing star. The thrower pushes it with a force of (100, 0): its mass sets how fast it flies
// (100 / mass x frame time per push).
struct ShurikenValues {
    float radius = 30;  // touch radius, world units at scale 1
    float mass = 0.001f;
    float spinSeconds = 0.35f;  // one full turn
    std::string spriteName = "shuriken";
};

// A throwing star: ObjectShuriken + circle trigger on the layer "Shuriken" (off until its thrower is set) +
// Rigidbody2D + a looping "spin" clip, and its sprite.
engine::Prefab ShurikenTemplate(const ShurikenValues& values);

}  // namespace game
