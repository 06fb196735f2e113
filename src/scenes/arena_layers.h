#pragma once

#include <string>

namespace engine {
class PhysicsWorld;
}

namespace game {

// The arena's physics layers and which of them touch: swords hit bodies, fish eat pickups, magnets pull
// pickups, swords break keys, stars hit bodies, bots sense bodies, and the camera's view opens the cage.
// The layer names are GameConstant's LAYER_* constants.
struct ArenaLayers {
    // Names the layers and sets the collision matrix; every pair not listed above is ignored.
    static void Configure(engine::PhysicsWorld& world);
};

}  // namespace game
