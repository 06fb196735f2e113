#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class PressButton;
}

namespace game {

// The intro's full-screen touch area: the first touch anywhere on it (or Enter, or Space, which a pad's A
// also presses) begins the tutorial. The area then switches itself off so that it never stands between a
// finger and the controls.
class TutorialInputManager : public engine::Component {
public:
    engine::Ref<engine::PressButton> area;  // the full-screen area the pointers press

    // Raises GameController::TutorialFirstTouch and clears the area away.
    void Touch();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Connection pressed;
};

}  // namespace game
