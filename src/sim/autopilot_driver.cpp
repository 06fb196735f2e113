#include "sim/autopilot_driver.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "model/main_model.h"
#include "sim/ad_watcher.h"
#include "sim/autopilot.h"
#include "sim/popup_presser.h"
#include "sim/race_pilot.h"

namespace game {

using namespace engine;

AutopilotDriver& AutopilotDriver::StartDemo() {
    GameObject& demo = SceneManager::persistentScene().CreateGameObject("Autopilot");
    demo.AddComponent<AdWatcher>();
    demo.AddComponent<PopupPresser>();
    return demo.AddComponent<AutopilotDriver>();
}

void AutopilotDriver::Update() {
    if (pilot || racePilot) return;
    Scene& scene = SceneManager::GetActiveScene();
    if (!MainModel::tutorialDone) {
        // The fish shows once the tutorial is under way; the match is the autopilot's once it is over.
        if (!tutorialPilot) {
            if (TutorialPilot* attached = TutorialPilot::AttachTo(scene)) {
                attached->waitsToPlay = tutorialWaits;
                tutorialPilot = *attached;
            }
        }
        return;
    }
    // A scene without a player's fish or a race fish (yet) is looked at again next frame.
    if (Autopilot* attached = Autopilot::AttachToPlayer(scene))
        pilot = *attached;
    else if (RacePilot* racing = RacePilot::AttachTo(scene))
        racePilot = *racing;
}

}  // namespace game
