#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Joystick;
}

namespace game {

class Fish;
class Mana;

// Steers the player's fish from the joystick inside the arena limits, counts multi-kills and awards their
// points, and applies the bought infinite-mana booster.
class Player final : public engine::Component {
public:
    // Lowest y the fish may swim down to is FLOOR_Y + posOffset (the cage stands below it).
    static constexpr float FLOOR_Y = -2900;
    // Seconds the infinite-mana booster keeps the pool from draining at the start of a match.
    static constexpr float INFINITY_MANA_TIME = 15;

    engine::Ref<engine::Joystick> joystick;  // scene
    float multiKillDuration = 2;             // scene
    float rotationSpeed = 3;                 // scene, degrees per second

    engine::Ref<Fish> myFish;
    engine::Ref<Mana> myMana;
    // The last direction the stick gave; the fish keeps swimming that way when the stick is released.
    float lastJoystickXValue = 1;
    float lastJoystickYValue = 0.1f;
    float multiKillTimer = 0;  // seconds left in the current streak's window
    int multiCounter = 1;      // kills in the current streak
    float posOffset = 50;      // margin kept from the arena edges
    float myCurrentScaleX = 1;
    float myCurrentScaleY = 1;

    // The player's fish killed `enemy`: shows its points, extends or restarts the streak, announces it.
    void UpdateMultiKill(Fish& enemy);
    // False when any outward component of the direction (x, y) meets an arena limit.
    bool ValidMove(float xValue, float yValue) const;
    // Turns the fish toward the direction (x, y) by at most rotationSpeed x frame time, flips it upright
    // and, with canChangeLastDir, remembers the direction for when the stick is released.
    void RotateByJoystickDirection(float x, float y, bool canChangeLastDir);
    // Lets the pool drain, except during the first seconds of the infinite-mana booster when it is held.
    void AddBoost();
    // Keeps the pool from draining for INFINITY_MANA_TIME seconds of game time.
    engine::Routine InfinityMana();

    // Hub handlers.
    void OnSlide(float value, bool isSlide);
    // Keeps the scale of this fish (and the model's copy that respawning bots size themselves by).
    void OnUpdateScale(Fish& fish, engine::Vector2 targetScale);
    // The last tutorial step fills the pool.
    void OnTutorialStepComplete(int stepCompleted);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Moves the fish along the normalized direction at its current speed.
    void Swim(float x, float y);

    engine::Subscriptions subscriptions;
};

}  // namespace game
