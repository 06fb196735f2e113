/*
 * Sizes the pull circle at each enabling and gives each pickup that enters it this object as its
 * target. The circle is found in Awake and SetRadius does nothing without it; a strong radius is
 * brought back to the base one by a timed routine.
 */
#include "core/magnet.h"

#include <algorithm>

#include "core/exp_object.h"
#include "engine/object/game_object.h"
#include "engine/physics/circle_collider2d.h"
#include "model/main_model.h"

using namespace engine;

namespace game {

namespace {

// The magnet start booster is the player's, but every magnet enabled while it is held pulls strongly.
bool HoldsMagnetBooster() {
    const auto& held = MainModel::gotBoost;
    return std::find(held.begin(), held.end(), BoosterType::Magnet) != held.end();
}

}  // namespace

void Magnet::Awake() { myCollider = GetComponent<CircleCollider2D>(); }

void Magnet::OnEnable() {
    if (!HoldsMagnetBooster()) {
        SetRadius(BASE_RADIUS);
        return;
    }
    SetRadius(STRONG_RADIUS);
    StartCoroutine(WeakenAfterLifeTime());
}

Routine Magnet::WeakenAfterLifeTime() {
    co_await WaitForSeconds(lifeTime);
    SetRadius(BASE_RADIUS);
}

void Magnet::SetRadius(float radius) {
    if (myCollider) myCollider->radius = radius;
}

void Magnet::OnTriggerEnter2D(Collider2D& other) {
    // Colliders that carry no ExpObject are ignored, so other things may cross the circle freely.
    if (auto* pickup = other.GetComponent<ExpObject>()) pickup->SetTarget(gameObject());
}

}  // namespace game
