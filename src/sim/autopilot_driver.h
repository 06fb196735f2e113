#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace game {

class Autopilot;
class RacePilot;

// Keeps an autopilot on the player's fish of whichever match is loaded, match after match, and a race pilot
// on every bonus race: the windowed game's demo mode (`reefblade --autopilot`), for screenshots and long
// unattended runs. Lives in the persistent scene.
class AutopilotDriver : public engine::Component {
protected:
    void Update() override;

private:
    engine::Ref<Autopilot> pilot;      // gone with its match
    engine::Ref<RacePilot> racePilot;  // gone with its race
};

}  // namespace game
