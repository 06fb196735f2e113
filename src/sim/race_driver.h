#pragma once

#include "engine/object/ref.h"
#include "sim/scene_driver.h"

namespace game {

class RacePilot;

// The bonus race (scene 2) in a career, which the lobby loads instead of the arena when the race is due:
// its pilot taps to play and steers the race fish along the rewards to the finish; the race then loads the
// arena by itself, with its growth and boosters, as part of the same match.
class RaceDriver : public SceneDriver {
public:
    bool Drives(engine::Scene& scene) const override;
    void Update(engine::Scene& scene, CareerPlay& career) override;

private:
    engine::Ref<RacePilot> pilot;  // gone with its race
};

}  // namespace game
