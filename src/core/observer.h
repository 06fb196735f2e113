#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Collider2D;
}

namespace game {

class EnemyAI;
class Fish;

// A bot's sensing circle (the trigger on its "observer" child). Fish bodies entering it may become the
// bot's target, a boss entering it sends the bot away, and a target leaving it may be given up.
class Observer final : public engine::Component {
public:
    // Seconds a target that left the circle is still kept before the bot gives it up and wanders.
    static constexpr float GIVE_UP_DELAY = 1;

    float radius = 6;  // scene; sensing radius in the fish's units (it grows with the fish)
    engine::Coroutine changeTargetRoutine;
    engine::Ref<EnemyAI> enemyAI;

    // The bot's target died: it wanders off at once.
    void OnFishDead(Fish& fish);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    // The fish whose body `other` is, unless it is this bot's own; null otherwise.
    Fish* SensedFish(const engine::Collider2D& other) const;
    bool IsOwn(const Fish& fish) const;
    // True when a reaction draw succeeds: GetChangeActionRatio() >= a uniform integer in [0, 100).
    bool DrawReaction() const;
    // Waits GIVE_UP_DELAY seconds, then lets the bot wander.
    engine::Routine GiveUpTarget();

    engine::Subscriptions subscriptions;
};

}  // namespace game
