#include "core/observer.h"

#include "core/enemy_ai.h"
#include "core/fish.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/time/random.h"

using namespace engine;

namespace game {

void Observer::Start() {
    if (GameObject* parent = gameObject().ParentObject()) enemyAI = parent->GetComponent<EnemyAI>();
    if (auto* circle = GetComponent<CircleCollider2D>()) circle->radius = radius;
    subscriptions.Add(GameController::fishDeadEvent, [this](Fish& fish) { OnFishDead(fish); });
}

void Observer::OnDestroy() { subscriptions.Clear(); }

Fish* Observer::SensedFish(const Collider2D& other) const {
    Fish* fish = other.gameObject().CachedComponentAbove<Fish>();
    if (!fish || IsOwn(*fish)) return nullptr;
    return fish;
}

// The fish whose EnemyAI is this observer's (with none, the fish that has none). An EnemyAI lives on its
// fish's object, so a fish on another object is never its own: the common case needs no component lookup.
bool Observer::IsOwn(const Fish& fish) const {
    const EnemyAI* mine = enemyAI.get();
    if (mine && &fish.gameObject() != &mine->gameObject()) return false;
    return fish.GetComponent<EnemyAI>() == mine;
}

bool Observer::DrawReaction() const {
    int r = Random::Range(0, 100);
    return enemyAI->GetChangeActionRatio() >= static_cast<float>(r);
}

void Observer::OnTriggerEnter2D(Collider2D& other) {
    // Contacts may begin before this observer has started; it senses nothing until it knows its bot.
    if (!enemyAI) return;
    Fish* fish = SensedFish(other);
    if (!fish) return;
    if (fish->IsBoss()) {
        enemyAI->AvoidBoss(enemyAI->DestinationAwayFrom(fish->transform().position()));
        return;
    }
    if (fish->IsImmortal()) return;
    bool reacts = DrawReaction();
    if (reacts || fish->IsDead()) enemyAI->ChaseDecision(fish);
}

void Observer::OnTriggerExit2D(Collider2D& other) {
    if (!enemyAI) return;
    Fish* fish = SensedFish(other);
    if (!fish || fish != enemyAI->GetTarget() || fish->IsBoss()) return;
    if (!DrawReaction()) return;
    enemyAI->ChaseDecision(fish);
    StopCoroutine(changeTargetRoutine);
    // A contact also ends when this observer is switched off (its bot died); no routine can run then.
    if (gameObject().activeInHierarchy()) changeTargetRoutine = StartCoroutine(GiveUpTarget());
}

Routine Observer::GiveUpTarget() {
    co_await WaitForSeconds(GIVE_UP_DELAY);
    if (enemyAI) enemyAI->ChaseDecision(nullptr);
}

void Observer::OnFishDead(Fish& fish) {
    if (enemyAI && &fish == enemyAI->GetTarget()) enemyAI->ChaseDecision(nullptr);
}

}  // namespace game
