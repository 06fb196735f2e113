#pragma once

#include <string>

namespace engine {
class PhysicsWorld;
}

namespace game {

// The arena's physics layers and which of them touch: swords hit bodies, fish eat pickups, magnets pull
// pickups, swords break keys, stars hit bodies, bots sense bodies, and the camera's view opens the cage.
struct ArenaLayers {
    static inline const std::string FISH = "Fish";
    static inline const std::string WEAPON = "Weapon";
    static inline const std::string PICKUP = "Pickup";
    static inline const std::string MAGNET = "Magnet";
    static inline const std::string KEY = "Key";
    static inline const std::string CAGE = "Cage";
    static inline const std::string SHURIKEN = "Shuriken";
    static inline const std::string OBSERVER = "Observer";
    static inline const std::string CAMERA_BOUNDS = "CameraBounds";

    // Names the layers and sets the collision matrix; every pair not listed above is ignored.
    static void Configure(engine::PhysicsWorld& world);
};

}  // namespace game
