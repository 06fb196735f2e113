#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace game {

class Fish;

// Builds a fish body's hit area from the bounding polygon "bounding_fish" of the fish skin, on its own
// object (the first child of the body skeleton, on the layer "Fish"), kept on the body bone "bone".
class BodyBoundingBox final : public engine::Component {
public:
    static inline const std::string BOUNDING_FISH = "bounding_fish";
    static inline const std::string BONE = "bone";

    engine::Ref<Fish> myFish;  // scene

    // Replaces the hit area by the one of skin `fishType` ("default" for a boss, whose type is given as -1).
    // Without a skeleton among the parents it logs "no renderer" and sets nothing up.
    void SetupCollider(int fishType);
};

}  // namespace game
