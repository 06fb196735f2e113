/*
 * Puts one pilot on the arena and, at that moment, tells the career that a tutorial match has
 * begun.
 */
#include "sim/tutorial_driver.h"

#include "engine/object/scene.h"
#include "model/main_model.h"
#include "scenes/arena_scene.h"
#include "sim/tutorial_pilot.h"

namespace game {

using namespace engine;

bool TutorialDriver::Drives(Scene& scene) const {
    return scene.buildIndex() == ArenaScene::BUILD_INDEX && !MainModel::tutorialDone;
}

void TutorialDriver::Update(Scene& scene, CareerPlay& career) {
    if (pilot) return;
    // Nothing is reported while AttachTo returns null; the next Update tries again.
    if (TutorialPilot* attached = TutorialPilot::AttachTo(scene)) {
        pilot = *attached;
        career.MatchStarting();
        career.PlaysTutorial();
    }
}

}  // namespace game
