#pragma once

namespace engine {
class Collider2D;
}

namespace game {

class Fish;

// How arena objects recognise a fish they touch: fish bodies sit on the physics layer "Fish", below the
// object carrying the Fish.
struct FishContact {
    // The Fish whose body collider `other` is, found from the collider's parent upward (and remembered on the
    // collider's object until the hierarchy above changes); null when `other` is not on the layer "Fish" or
    // has no Fish above.
    static Fish* BodyOwner(const engine::Collider2D& other);
};

}  // namespace game
