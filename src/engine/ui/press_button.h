#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"

namespace engine {

// A button that reports being held down and let go (the boost button), pressed by a pointer or by a
// script, the autopilot or a key through Press and Release.
class PressButton : public Component {
public:
    // While false, presses are ignored; a held button can still be released.
    bool interactable = true;

    // Raises pressedEvent and holds the button; ignored while held, not interactable or switched off.
    void Press();
    // Raises releasedEvent when the button was held; ignored otherwise.
    void Release();
    bool isPressed() const { return held; }

    Event<> pressedEvent;
    Event<> releasedEvent;

protected:
    // Switching a held button off releases it (releasedEvent), so nothing stays held behind a hidden button.
    void OnDisable() override { Release(); }

private:
    bool held = false;
};

}  // namespace engine
