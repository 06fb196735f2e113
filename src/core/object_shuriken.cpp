#include "core/object_shuriken.h"

#include "core/fish.h"
#include "core/fish_contact.h"
#include "engine/object/game_object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/clip_animation.h"

using namespace engine;

namespace game {

void ObjectShuriken::Start() {
    if (myAnim) myAnim->Play();
    myCollider = GetComponent<CircleCollider2D>();
    StartCoroutine(ArmWhenOwned());
}

void ObjectShuriken::SetFish(Fish& fish) { myFish = fish; }

Routine ObjectShuriken::ArmWhenOwned() {
    while (!myFish) co_await NextFrame();
    if (myCollider) myCollider->SetEnabled(true);
}

void ObjectShuriken::OnTriggerEnter2D(Collider2D& other) {
    Fish* owner = myFish.get();
    if (!owner) return;
    Fish* victim = Victim(other);
    if (!victim) return;
    // Unlike a sword, a star kills the player's fish at once: there is no sword of the victim to answer.
    owner->KilledEnemy(*victim);
    victim->Dead();
}

Fish* ObjectShuriken::Victim(Collider2D& other) const {
    Fish* fish = FishContact::BodyOwner(other);
    if (!fish || fish->IsDead() || fish->IsImmortal() || fish == myFish.get()) return nullptr;
    if (fish->IsBoss() && !myFish->IsPlayer()) return nullptr;
    return fish;
}

}  // namespace game
