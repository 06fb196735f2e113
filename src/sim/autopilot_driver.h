#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "sim/tutorial_pilot.h"

namespace game {

class Autopilot;
class RacePilot;

// Keeps an autopilot on the player's fish of whichever match is loaded, match after match, and a race pilot
// on every bonus race. An arena that plays the tutorial gets a TutorialPilot first, and the autopilot once
// the tutorial is over. Lives in the persistent scene.
class AutopilotDriver : public engine::Component {
public:
    // The windowed game's demo mode (`reefblade --autopilot`), for long unattended runs: the driver with an
    // ad watcher and a popup presser beside it, so the demo plays a whole session (the end of each match,
    // its ads, the results, the lobby) on its own. Made in the persistent scene.
    static AutopilotDriver& StartDemo();

    // How many of the tutorial's waits its pilot plays (see TutorialPilot::waitsToPlay).
    int tutorialWaits = TutorialPilot::WAITS;

protected:
    void Update() override;

private:
    engine::Ref<Autopilot> pilot;              // gone with its match
    engine::Ref<RacePilot> racePilot;          // gone with its race
    engine::Ref<TutorialPilot> tutorialPilot;  // gone with its match
};

}  // namespace game
