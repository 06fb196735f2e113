/*
 * Turns sword contacts into kills and keeps the sword's look up to date. OnSwordContact filters a
 * contact, then either kills at once through KillFish or, for the player's fish, starts a
 * coroutine that decides some frames later. Start has to find the owner first, since contacts are
 * ignored while myFish is empty. UpdateHead grows the stack of heads, and UpdateSword empties it
 * along with changing the skin.
 */
#include "core/weapon.h"

#include <string>

#include "core/fish.h"
#include "core/fish_contact.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "model/game_constant.h"
#include "model/game_extension.h"

using namespace engine;

namespace game {

void Weapon::Start() {
    Transform* mount = transform().parent();
    Transform* fishTransform = mount ? mount->parent() : nullptr;
    myFish = fishTransform ? fishTransform->GetComponent<Fish>() : nullptr;
    listHeadOn.clear();
    isPlayer = myFish && myFish->isPlayer;
}

void Weapon::UpdateSword(int level, int type) {
    if (mySkeleton)
        GameExtension::SetSkin(*mySkeleton, GameConstant::WEAPON_HEADER + std::to_string(type) + "_" +
                                                std::to_string(level + 1));
    ClearHead();
}

void Weapon::ClearHead() {
    for (const Ref<GameObject>& stacked : listHeadOn)
        if (GameObject* object = stacked.get()) Destroy(*object);
    listHeadOn.clear();
}

void Weapon::UpdateHead(SpriteRef head) {
    GameObject& stacked = Instantiate(enemyHead, transform());
    stacked.SetActive(true);
    SpriteRenderer* picture = stacked.GetComponentInChildren<SpriteRenderer>(true);
    if (picture) picture->sprite = std::move(head);
    listHeadOn.emplace_back(stacked);
    float count = static_cast<float>(listHeadOn.size());
    float width = picture ? picture->localBounds().width : 0;
    // The count already includes the new head: at a width of 40 the first sits at 20, the second
    // at 40 and the third at 60.
    stacked.transform().SetLocalPosition({width * count * 0.5f, 0, 0});
}

void Weapon::KillFish(Fish& otherFish) {
    if (Fish* owner = myFish.get()) owner->KilledEnemy(otherFish);
    otherFish.Dead();
}

void Weapon::DelayKillPlayer(Fish& otherFish) { StartCoroutine(KillPlayerLater(otherFish)); }

// Takes a Ref because the coroutine outlives the call that started it.
Routine Weapon::KillPlayerLater(Ref<Fish> player) {
    for (int i = 0; i < PLAYER_KILL_DELAY_FRAMES; ++i) co_await NextFrame();
    // Both fish are looked up again after the wait, since either may have died or been destroyed
    // during those frames.
    Fish* victim = player.get();
    Fish* owner = myFish.get();
    if (victim && owner && !victim->IsDead() && !owner->IsDead()) KillFish(*victim);
}

void Weapon::OnSwordContact(Collider2D& other) {
    Fish* owner = myFish.get();
    Fish* touched = FishContact::BodyOwner(other);
    if (!owner || !touched || touched->IsDead() || touched->IsImmortal() || touched == owner) return;
    // Only the player can kill a boss.
    if (touched->IsBoss() && !isPlayer) return;
    if (touched->IsPlayer())
        DelayKillPlayer(*touched);
    else
        KillFish(*touched);
}

}  // namespace game
