#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/prefab.h"

namespace game {

// Values of a piece of meat dropped by a dead fish.
struct MeatValues {
    int myValue = 20;  // mana and points given when eaten
    engine::Vector2 colliderSize{0.6f,
                                 0.6f};  // touch box in the dropping fish's units (a piece takes its scale)
    float movementSpeed = 1000;          // pull speed toward a magnet
    std::vector<std::string> spriteNames{"meat_1", "meat_2", "meat_3", "meat_4"};  // looks
};

// A piece of meat: Meat + a box trigger on the layer "Pickup", switched off until the dropping fish has
// landed it, and a first child "look" whose sprite the meat picks from its looks.
engine::Prefab MeatTemplate(const MeatValues& values);

}  // namespace game
