#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

// The pull around a fish (its "magnet" child): mana points and meat that enter its circle fly to it.
// The circle is wide while the player holds the magnet start booster, for `lifeTime` seconds after each
// enabling, and narrow otherwise. Radii are in the magnet's local units, so they grow with the fish.
class Magnet : public engine::Component {
public:
    static constexpr float STRONG_RADIUS = 7;
    static constexpr float BASE_RADIUS = 2;

    float lifeTime = 15;  // seconds of the strong pull; scene
    engine::Ref<engine::CircleCollider2D> myCollider;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine WeakenAfterLifeTime();
    void SetRadius(float radius);
};

}  // namespace game
