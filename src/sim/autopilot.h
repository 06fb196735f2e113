#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Joystick;
class PressButton;
class Scene;
}  // namespace engine

namespace game {

class Fish;
class ExpObject;
class KeyTreasure;
class ObjectJail;

// Plays the player's fish the way a reasonable person would, through the same joystick and boost button
// a person uses: flees bosses and bigger swords, hunts weaker fish (boosting to close in), breaks keys,
// heads for the cage, and otherwise eats the nearest pickup. Deterministic: it draws no random numbers.
class Autopilot : public engine::Component {
public:
    engine::Ref<Fish> fish;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::PressButton> boostButton;
    // Seconds between decisions; the stick holds its direction in between.
    float decisionInterval = 0.15f;
    // Seconds between looks around the arena for what is in it (a person's attention is not instant).
    float surveyInterval = 1.0f;

    // The player's fish of `scene`, or null.
    static Fish* PlayerFish(engine::Scene& scene);
    // Puts an autopilot on the player's fish of `scene`, wired to the scene's stick and boost button, with a
    // hand that takes the revive offer; null when the scene has no player's fish.
    static Autopilot* AttachToPlayer(engine::Scene& scene);

protected:
    void Update() override;

private:
    struct Decision {
        engine::Vector2 direction;
        bool boost = false;
    };
    Decision Decide(const Fish& me) const;
    // Keeps the time the fish last became immortal; true while its immortality has some time left.
    bool SafeForNow(const Fish& me);
    // Sum of push-aways from fish that could kill this one soon; zero when none is near.
    engine::Vector2 Threat(const Fish& me, engine::Vector2 at) const;
    const engine::Component* BestPrey(const Fish& me, engine::Vector2 at, float& distance) const;
    bool NearestObjective(engine::Vector2 at, engine::Vector2& goal) const;
    static engine::Vector2 AwayFromWalls(engine::Vector2 at);
    void Apply(const Decision& d);
    void Survey();

    float untilDecision = 0;
    float untilSurvey = 0;
    bool wasImmortal = false;
    double immortalSince = 0;
    bool safe = false;  // immortal, and not about to lose it
    std::vector<engine::Ref<Fish>> fishes;
    std::vector<engine::Ref<ExpObject>> pickups;
    std::vector<engine::Ref<KeyTreasure>> keys;
    std::vector<engine::Ref<ObjectJail>> cages;
};

}  // namespace game
