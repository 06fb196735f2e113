/*
 * Runs a key from its rise to one of two ends. Start hooks the skeleton's Complete event before
 * the rise begins, and an unbroken key is destroyed by its tween at the top. A hit by the player's
 * weapon leads to Broken, which counts the key and starts the burst, whose completion destroys the
 * object.
 */
#include "core/key_treasure.h"

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/weapon.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace game {

void KeyTreasure::Start() {
    if (mySkeleton && mySkeleton->animationState())
        subscriptions.Add(mySkeleton->animationState()->Complete,
                          [this](TrackEntry& entry) { OnAnimationComplete(entry); });
    MoveUp();
}

void KeyTreasure::OnDestroy() { subscriptions.Clear(); }

void KeyTreasure::MoveUp() {
    Transform& t = transform();
    // The callbacks hold the transform and this object by reference, so the tween is linked to the
    // game object and must not outlive it.
    Tween::To([&t] { return t.position().y; },
              [&t](float y) {
                  // The position is read afresh at each step, so the tween drives only the height.
                  Vector3 p = t.position();
                  t.SetPosition({p.x, y, p.z});
              },
              TOP_Y, RISE_SECONDS)
        .SetEase(Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([this] { Destroy(gameObject()); });  // it escaped
}

void KeyTreasure::OnTriggerEnter2D(Collider2D& other) {
    // The Weapon is expected on the direct parent of the touching collider's object; contacts
    // without one are ignored.
    const GameObject* holder = other.gameObject().ParentObject();
    const Weapon* weapon = holder ? holder->GetComponent<Weapon>() : nullptr;
    if (!weapon) return;
    const Fish* swordsman = weapon->MyFish();
    if (swordsman && swordsman->IsPlayer()) Broken();
}

void KeyTreasure::Broken() {
    // Switched off first, so another contact during the burst cannot count the key again.
    if (auto* bubble = GetComponent<CircleCollider2D>()) bubble->SetEnabled(false);
    GameController::DisplayTreasureKey(true);
    GameController::UpdateKeyTreasure(1);
    if (mySkeleton && mySkeleton->animationState())
        mySkeleton->animationState()->SetAnimation(0, ANIM_BROKEN, false);
}

void KeyTreasure::OnAnimationComplete(TrackEntry& entry) {
    // Complete reports whichever animation finishes, so only the burst may remove the key.
    if (entry.animationName() != ANIM_BROKEN) return;
    if (Skeleton* art = mySkeleton->skeleton()) art->color = Color{1, 1, 1, 0};
    GameController::DisplayTreasureKey(false);
    Destroy(gameObject());
}

}  // namespace game
