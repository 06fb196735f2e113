#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/ui/event_system.h"

namespace engine {
class Joystick;
class PressButton;
class Scene;
}  // namespace engine

namespace game {

// Plays the tutorial of an arena as a new player does, through the game's own pointer routing (an
// EventSystem fed finger presses at screen pixels, as the window feeds it): it touches the intro, drags the
// stick until the guide has seen the fish move, and presses the speed button once the guide teaches it.
// Then the match proper runs and the pilot stands idle (`done()`); an autopilot can play on from there.
//
// For a simulated career on a fresh profile: load the arena, `TutorialPilot::AttachTo(arena)` (null when
// the arena plays no tutorial), step the engine until `done()`, then attach the Autopilot to the player's
// fish, which shows from the tutorial's first step.
class TutorialPilot : public engine::Component {
public:
    // The tutorial's three waits, in order: the touch on the intro, the stick, the speed button.
    static constexpr int WAITS = 3;
    // Seconds between the pilot's actions (a person does not react in the same frame).
    float reactionSeconds = 0.4f;
    // How many of the waits it plays, in order: all of them, or the first one or two (the tutorial then
    // stays at the next wait: pictures of it).
    int waitsToPlay = WAITS;

    // Puts a pilot on the arena `scene` when it plays the tutorial; null otherwise.
    static TutorialPilot* AttachTo(engine::Scene& scene);
    // The tutorial's last step has passed: the match proper runs.
    bool done() const { return lastStep >= LAST_STEP; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr int LAST_STEP = 6;
    static constexpr int FINGER = 1;

    // Where `element` of the canvas shows on the screen, in pixels from the lower-left corner.
    static engine::Vector2 ScreenPoint(const engine::Component& element);
    void Act();
    void Tap(engine::Vector2 screen);
    void Lift();

    engine::EventSystem events;
    engine::Subscriptions subscriptions;
    engine::Ref<engine::Component> touchArea;
    engine::Ref<engine::Joystick> stick;
    engine::Ref<engine::PressButton> speedButton;
    int lastStep = -1;
    bool holding = false;
    float untilAction = 0;
};

}  // namespace game
