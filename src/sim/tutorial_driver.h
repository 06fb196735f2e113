#pragma once

#include "engine/object/ref.h"
#include "sim/scene_driver.h"

namespace game {

class TutorialPilot;

// The guided first match of a fresh profile in a career: the arena (scene 3) while the profile has not
// finished the tutorial. Its pilot plays the tutorial's waits through the real controls; the match under
// way starts as the tutorial does (the loading screen opens it, not the menu's Play). Once the tutorial's
// last step stores it as done, the arena's own driver takes over the same match (the autopilot, the end
// of the match).
class TutorialDriver : public SceneDriver {
public:
    bool Drives(engine::Scene& scene) const override;
    void Update(engine::Scene& scene, CareerPlay& career) override;

private:
    engine::Ref<TutorialPilot> pilot;  // gone with its match
};

}  // namespace game
