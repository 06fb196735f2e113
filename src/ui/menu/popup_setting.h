#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// The settings popup: the five switches (each a ToggleButton) and the swap of the joystick and the speed
// button between the two sides of the screen, shown by two icons that trade places.
class PopupSetting : public engine::Component {
public:
    float controllerXPos = 250;
    engine::Ref<engine::RectTransform> iconJoystick;  // set in the scene
    engine::Ref<engine::RectTransform> iconSpeed;     // set in the scene
    engine::Ref<engine::Button> swapButton;           // set in the scene
    engine::Ref<engine::Button> confirmButton;        // set in the scene

    void UpdateIconPos();
    void Swap();
    void ConfirmOnClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace game
