#include "core/test_bounding_box.h"

#include <utility>

#include "core/weapon.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_colliders.h"
#include "engine/skeleton/skeleton_component.h"
#include "model/game_constant.h"

using namespace engine;

namespace game {

void TestBoundingBox::SetupCollider(int swordType, int level) {
    if (auto* old = GetComponent<PolygonCollider2D>()) {
        // Off at once, so the old blade never hits while the new one is being built.
        old->SetEnabled(false);
        Destroy(*old);
    }
    GameObject* parent = gameObject().ParentObject();
    skeletonRenderer = parent ? parent->GetComponentInParent<SkeletonComponent>() : nullptr;
    pendingSkin = GameConstant::WEAPON_HEADER + std::to_string(swordType) + "_" + std::to_string(level + 1);
    if (!gameObject().activeInHierarchy()) return;
    StopCoroutine(building);
    building = StartCoroutine(BuildWhenReady());
}

void TestBoundingBox::OnEnable() {
    // A dead fish's sword is switched off; a hit area asked for meanwhile is built once it is back.
    if (!pendingSkin.empty()) building = StartCoroutine(BuildWhenReady());
}

Routine TestBoundingBox::BuildWhenReady() {
    co_await WaitUntil([this] { return skeletonRenderer && skeletonRenderer->skeleton(); });
    std::string skin = std::exchange(pendingSkin, {});
    SkeletonComponent& sword = *skeletonRenderer;
    if (!SkeletonColliders::AddBoundingPolygon(gameObject(), sword, skin, BOUNDING_WEAPON, BOUNDING_WEAPON))
        co_return;
    auto* follower = GetComponent<BoneFollower>();
    if (!follower) follower = &gameObject().AddComponent<BoneFollower>();
    follower->skeletonRenderer = sword;
    follower->followScale = true;
    follower->SetBone(BONE);
}

void TestBoundingBox::OnTriggerEnter2D(Collider2D& other) {
    if (auto* weapon = gameObject().CachedComponentInParent<Weapon>()) weapon->OnSwordContact(other);
}

}  // namespace game
