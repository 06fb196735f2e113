#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Joystick;
}

namespace game {

class Fish;
class Mana;

// Steers the player's fish from the joystick inside the arena limits, counts multi-kills and awards their
// points, and applies the bought infinite-mana booster.
class Player : public engine::Component {
public:
    engine::Ref<engine::Joystick> joystick;  // scene
    float multiKillDuration = 2;             // scene
    float rotationSpeed = 3;                 // scene, degrees per second

    // The player's fish killed `enemy`: shows its points, extends or restarts the streak, announces it.
    void UpdateMultiKill(Fish& enemy);
    // False when any outward component of the direction (x, y) meets an arena limit.
    bool ValidMove(float xValue, float yValue) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace game
