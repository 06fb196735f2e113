#include "sim/autopilot_driver.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "sim/ad_watcher.h"
#include "sim/autopilot.h"
#include "sim/popup_presser.h"

namespace game {

using namespace engine;

AutopilotDriver& AutopilotDriver::StartDemo() {
    GameObject& demo = SceneManager::persistentScene().CreateGameObject("Autopilot");
    demo.AddComponent<AdWatcher>();
    demo.AddComponent<PopupPresser>();
    return demo.AddComponent<AutopilotDriver>();
}

void AutopilotDriver::Update() {
    if (pilot) return;
    // A scene without a player's fish (yet) is looked at again next frame.
    if (Autopilot* attached = Autopilot::AttachToPlayer(SceneManager::GetActiveScene())) pilot = *attached;
}

}  // namespace game
