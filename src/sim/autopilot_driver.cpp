#include "sim/autopilot_driver.h"

#include "engine/object/scene_manager.h"
#include "model/main_model.h"
#include "sim/autopilot.h"

namespace game {

using namespace engine;

void AutopilotDriver::Update() {
    if (pilot) return;
    if (!MainModel::tutorialDone) {
        // The fish shows once the tutorial is under way; the match is the autopilot's once it is over.
        if (!tutorialPilot) {
            if (TutorialPilot* attached = TutorialPilot::AttachTo(SceneManager::GetActiveScene())) {
                attached->waitsToPlay = tutorialWaits;
                tutorialPilot = *attached;
            }
        }
        return;
    }
    // A scene without a player's fish (yet) is looked at again next frame.
    if (Autopilot* attached = Autopilot::AttachToPlayer(SceneManager::GetActiveScene())) pilot = *attached;
}

}  // namespace game
