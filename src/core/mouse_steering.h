#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Joystick;
class Transform;
}  // namespace engine

namespace game {

class InputController;

// Lets a desktop player steer with the mouse. While the mouse is the device in use and points at the arena
// (nothing of the UI under it: not the stick, a button, the HUD's panels or a popup), the stick is pushed
// along the line from the player's fish on screen to the pointer; within the dead zone round the fish it is
// let go, and the fish swims on the way it heads. The left button held down on the arena boosts. Any other
// device takes over as soon as it is used: its input reaches the stick as before.
class MouseSteering : public engine::Component {
public:
    // Scene: the stick that steers the player's fish, the fish, and the controller that boosts it.
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Transform> fish;
    engine::Ref<InputController> input;
    // Radius of the dead zone round the fish, as a fraction of the screen's shorter side.
    float deadZone = 0.06f;

    bool isSteering() const { return steering; }
    bool isBoosting() const { return boosting; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    // The mouse is in use and points at the arena, and no pointer holds the stick.
    bool Aiming() const;
    void Steer();
    void UpdateBoost(bool aiming);
    // Hands the stick back: released, unless another device has put its own input on it meanwhile.
    void LetGo();

    bool steering = false;
    bool boosting = false;
};

}  // namespace game
