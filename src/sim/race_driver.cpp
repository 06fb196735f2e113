/*
 * Puts one pilot on the bonus race and reports the race to the career once; until a pilot
 * attaches, every frame tries again.
 */
#include "sim/race_driver.h"

#include "engine/object/scene.h"
#include "scenes/bonus_race_scene.h"
#include "sim/race_pilot.h"

namespace game {

using namespace engine;

bool RaceDriver::Drives(Scene& scene) const { return scene.buildIndex() == BonusRaceScene::BUILD_INDEX; }

void RaceDriver::Update(Scene& scene, CareerPlay& career) {
    if (pilot) return;
    if (RacePilot* attached = RacePilot::AttachTo(scene)) {
        pilot = *attached;
        career.PlaysBonusRace();
    }
}

}  // namespace game
