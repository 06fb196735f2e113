#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace game {

// What a driver tells the career it is playing.
class CareerPlay {
public:
    virtual ~CareerPlay() = default;
    // A match is about to start from this frame (the driver is about to leave the menu for it): the career
    // seeds the match and begins its record.
    virtual void MatchStarting() = 0;
    // The shop handed over `type` of `kind` ("fish" or "sword") for `price` coins (0: given).
    virtual void Bought(const std::string& kind, int type, int price) = 0;
    // The match under way is the guided first match (the tutorial, then the match with passive bots).
    virtual void PlaysTutorial() = 0;
    // The match under way began with the bonus race.
    virtual void PlaysBonusRace() = 0;
};

// Plays one kind of scene as a person does, one look a frame: presses its real buttons (down and up, as a
// finger does) or calls the handlers they call, and never books anything itself. The career asks its
// drivers in order, and the first whose Drives says yes gets the frame; a scene that no driver claims (the
// loading screen, which opens the menu by itself) is only stepped.
//
// A mode plugs in as one more driver, without touching the career's loop: the guided first match
// (TutorialDriver) claims the arena before the arena's own driver while the profile has not finished the
// tutorial, and calls MatchStarting as it begins; the bonus race (RaceDriver) claims scene 2, which the
// lobby loads every few matches and which loads the arena itself. The career counts a match from
// MatchStarting until the menu shows again.
class SceneDriver {
public:
    virtual ~SceneDriver() = default;
    virtual bool Drives(engine::Scene& scene) const = 0;
    // One frame's look, before the engine steps the frame.
    virtual void Update(engine::Scene& scene, CareerPlay& career) = 0;
};

}  // namespace game
