#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class ClipAnimation;
class CircleCollider2D;
}  // namespace engine

namespace game {

class Fish;

// A throwing star. It stays harmless until its thrower is known, then kills every fish it touches by the
// sword's rules (alive, unshielded, not the thrower, a boss only by the player's star) and flies on.
class ObjectShuriken final : public engine::Component {
public:
    // The thrower; set by the fish right after creating the star.
    engine::Ref<Fish> myFish;
    engine::Ref<engine::ClipAnimation> myAnim;  // the spin

    // Sets the thrower.
    void SetFish(Fish& fish);

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // Keeps the collider off until the thrower is set.
    engine::Routine ArmWhenOwned();
    // The fish this star may kill through `other`, or null.
    Fish* Victim(engine::Collider2D& other) const;

    engine::Ref<engine::CircleCollider2D> myCollider;
};

}  // namespace game
