#include "sim/autopilot_driver.h"

#include "engine/object/scene_manager.h"
#include "sim/autopilot.h"

namespace game {

using namespace engine;

void AutopilotDriver::Update() {
    if (pilot) return;
    // A scene without a player's fish (yet) is looked at again next frame.
    if (Autopilot* attached = Autopilot::AttachToPlayer(SceneManager::GetActiveScene())) pilot = *attached;
}

}  // namespace game
