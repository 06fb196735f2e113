#pragma once

#include <string>

#include "engine/object/prefab.h"

namespace game {

// Values of a mana point (scene values of the arena).
struct ManaPointValues {
    int myValue = 10;            // mana given when eaten
    float radius = 40;           // touch radius, world units at scale 1
    float movementSpeed = 1000;  // pull speed toward a magnet
    std::string spriteName = "mana_point";
};

// A mana point: ExpObject + circle trigger on the layer "Pickup", and its sprite.
engine::Prefab ManaPointTemplate(const ManaPointValues& values);

}  // namespace game
