#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class RectTransform;
}

namespace game {

// Places the joystick and the boost button on the sides the player chose and turns the boost button
// (and the keys 0 and Space) into GameController::Slide / EndSlide. The button is locked until the
// tutorial's step 2 when the tutorial is running.
class InputController final : public engine::Component {
public:
    // Boost added to the fish's base speed while the button is held.
    static constexpr float SPEED_BOOST = 1000;

    // Scene: the two screen anchors and the two controls placed on them.
    engine::Ref<engine::RectTransform> leftControllerPos;
    engine::Ref<engine::RectTransform> rightControllerPos;
    // Carries the engine::PressButton whose press and release drive the boost.
    engine::Ref<engine::RectTransform> slideButton;
    engine::Ref<engine::RectTransform> joystick;
    bool canSlide = false;  // the boost button works

    // Boost button pressed: starts the boost when unlocked; the first boost ever completes tutorial step 3.
    void OnSpeedBoostEnter();
    // Boost button released: always ends the boost, locked or not.
    void OnSpeedBoostExit();
    // Step 2 of the tutorial unlocks the boost button.
    void OnTutorialStepComlete(int stepCompleted);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace game
