#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Button;
}

namespace game {

// Presses on through the screens between matches as a player who only wants to play on does: a moment after
// a popup (or the menu) takes the focus, it presses the focused button as Enter does. A focused button that
// cannot be pressed (a chest box already opened, a button switched off by its own press), or the one it
// pressed last (a box that the spent keys no longer open), passes the focus on first, so every way out is
// tried in turn. Never while an ad shows (the ad watcher has it) and never while no popup is open (the match
// is the autopilot's). Runs on real time, as popups do.
class PopupPresser : public engine::Component {
public:
    // Real seconds a popup holds the focus before the press: the time a person takes to read it.
    float reactionSeconds = 1.2f;

protected:
    void Update() override;

private:
    float waited = 0;                     // real seconds the popup on top has waited; 0 while none is open
    engine::Ref<engine::Button> pressed;  // the last button pressed
};

}  // namespace game
