#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "sim/tutorial_pilot.h"

namespace game {

class Autopilot;

// Keeps an autopilot on the player's fish of whichever match is loaded, match after match: the windowed
// game's demo mode (`reefblade --autopilot`), for screenshots and long unattended runs. An arena that plays
// the tutorial gets a TutorialPilot first, and the autopilot once the tutorial is over. Lives in the
// persistent scene.
class AutopilotDriver : public engine::Component {
public:
    // How many of the tutorial's waits its pilot plays (see TutorialPilot::waitsToPlay).
    int tutorialWaits = TutorialPilot::WAITS;

protected:
    void Update() override;

private:
    engine::Ref<Autopilot> pilot;              // gone with its match
    engine::Ref<TutorialPilot> tutorialPilot;  // gone with its match
};

}  // namespace game
