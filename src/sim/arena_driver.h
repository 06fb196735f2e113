#pragma once

#include "engine/object/ref.h"
#include "sim/end_chain_taker.h"
#include "sim/scene_driver.h"

namespace game {

class Autopilot;
class IngameCanvas;

// The arena (scene 3) in a career: the autopilot plays the player's fish (and takes the revive offers),
// and once the match is over the end chain is taken to the results and back to the menu.
class ArenaDriver : public SceneDriver {
public:
    bool Drives(engine::Scene& scene) const override;
    void Update(engine::Scene& scene, CareerPlay& career) override;

private:
    engine::Ref<Autopilot> pilot;   // gone with its match
    engine::Ref<IngameCanvas> hud;  // the match's screen, with the popups of its end
    EndChainTaker endChain;
};

}  // namespace game
