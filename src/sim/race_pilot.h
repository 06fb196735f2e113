#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Scene;
}

namespace game {

class MStartManager;
class PlayerMBonus;

// Plays the bonus race as a person would, through the race's own controls: a moment after the race opens
// it taps the play button (pressed and released over it, as a finger does), then pushes the race's stick
// to climb or dive toward the nearest uneaten reward ahead of the fish, and levels out when none is in
// reach, so the fish eats its way along to the finish line (the race itself then loads the arena).
//
// Use: `RacePilot::AttachTo(scene)` once the race scene is loaded (null when the scene holds no race); the
// pilot lives in that scene and ends with it. The simulator's autopilot driver attaches one to every race.
class RacePilot : public engine::Component {
public:
    engine::Ref<MStartManager> race;
    engine::Ref<PlayerMBonus> fish;
    // Seconds of game time from the race opening to the tap: the time a person takes to read the screen.
    float reactionSeconds = 1;
    // How far ahead of the fish a reward is steered for, world units.
    float lookAhead = 2600;
    // The height gap, world units, that a full push of the stick answers.
    float fullPushGap = 180;

    // Puts a pilot on a new object of `scene`; null when the scene has no race.
    static RacePilot* AttachTo(engine::Scene& scene);

    // The push (-1..1) that brings the fish from `fishY` toward `targetY`.
    float PushToward(float fishY, float targetY) const;

protected:
    void Update() override;

private:
    void Tap();
    void Steer();

    float waited = 0;
};

}  // namespace game
