#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace game {

class Fish;
class Mana;

// Steers a bot or a boss: it swims from one random destination to the next, turning to face it, and keeps
// the fish its Observer decided to target (a target only shapes the boost; the course is always the
// destination). A boss sensed nearby sends it to a destination away from the boss.
class EnemyAI final : public engine::Component {
public:
    // Turning speed toward a new destination, degrees per second.
    static constexpr float TURN_SPEED = 700;
    // Boost a bot adds to its base speed when it decides to chase with a boost.
    static constexpr float CHASE_BOOST = 800;
    // A new destination lies farther than this from the bot.
    static constexpr float MIN_WANDER_DISTANCE = 1000;
    // Random away-from-boss destinations tried before the straight flight is taken instead.
    static constexpr int MAX_AVOID_DRAWS = 32;

    float canChangeActionRatio = 30;  // scene; percent base chance to react to a sensed fish, 0 = passive
    float canSpeedUpRatio = 50;       // scene; percent threshold for boosting when a target is taken

    engine::Ref<Fish> myFish;
    engine::Ref<Mana> myMana;
    engine::Ref<Fish> myTargetFish;
    engine::Vector3 myDestination;
    float myCurrentScaleX = 1;
    float myCurrentScaleY = 1;
    bool hasUpdateFacing = false;  // still turning toward the destination

    // Drops the target and picks a destination anywhere in the arena more than MIN_WANDER_DISTANCE away.
    void Wander();
    // Null: wander. Otherwise boost on or off by chance (canSpeedUpRatio in 100) and take the target.
    void ChaseDecision(Fish* target);
    // Drops the target and swims to `newDestination`.
    void AvoidBoss(engine::Vector3 newDestination);
    // A destination inside the arena whose direction from the bot points away from `bossPosition` (at
    // least 90 degrees from the bot-to-boss direction), about as far as the boss is from the bot.
    engine::Vector3 DestinationAwayFrom(engine::Vector3 bossPosition) const;
    // The current target, or null.
    Fish* GetTarget() const { return myTargetFish.get(); }
    // Percent chance base for reacting, grown by 10 % per difficulty level and capped at
    // MAX_BOT_CHANGE_ACTION_PERCENTAGE; a reaction happens when it is >= a draw in [0, 100).
    float GetChangeActionRatio() const;
    void UpdateChangeActionRatio(float value) { canChangeActionRatio = value; }
    // Keeps the scale of this fish.
    void OnUpdateScale(Fish& fish, engine::Vector2 targetScale);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Turns toward the destination at TURN_SPEED; ends the turn once the fish faces it.
    void TurnToDestination();
    // Steps toward the destination without overshooting; true when it has arrived.
    bool SwimToDestination();
    // Flips the fish upright for its heading: left when the destination has a smaller x than `from`.
    void FaceDestination(engine::Vector3 from);

    engine::Subscriptions subscriptions;
};

}  // namespace game
