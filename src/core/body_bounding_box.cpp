/*
 * Builds the fish's hit polygon from its skeleton skin, then makes this object follow the body
 * bone, scale included.
 */
#include "core/body_bounding_box.h"

#include <cstdio>

#include "core/fish.h"
#include "engine/object/game_object.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_colliders.h"
#include "engine/skeleton/skeleton_component.h"

using namespace engine;

namespace game {

void BodyBoundingBox::SetupCollider(int fishType) {
    GameObject* parent = gameObject().ParentObject();
    SkeletonComponent* body = parent ? parent->GetComponentInParent<SkeletonComponent>() : nullptr;
    if (!body) {
        std::fprintf(stderr, "no renderer\n");
        return;
    }
    // Type 3 selects skin "3"; a boss's -1 would name skin "-1", so it takes the default.
    std::string skin = myFish && myFish->IsBoss() ? SkeletonData::DEFAULT_SKIN : std::to_string(fishType);
    // On failure the bone follower is neither added nor changed.
    if (!SkeletonColliders::AddBoundingPolygon(gameObject(), *body, skin, BOUNDING_FISH, BOUNDING_FISH))
        return;
    auto* follower = GetComponent<BoneFollower>();
    // An existing follower is reused, so repeated setups don't stack followers.
    if (!follower) follower = &gameObject().AddComponent<BoneFollower>();
    follower->skeletonRenderer = *body;
    follower->followScale = true;
    follower->SetBone(BONE);
}

}  // namespace game
