/*
 * Builds a key object that holds its skeleton art, touch circle and KeyTreasure on one root, with
 * the skeleton handed to KeyTreasure at the end.
 */
#include "scenes/prefabs/treasure_key_template.h"

#include "art/prop_skeletons.h"
#include "art/skeleton_library.h"
#include "core/key_treasure.h"
#include "engine/object/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "model/game_constant.h"
#include "scenes/prefabs/prefab_layer.h"

using namespace engine;

namespace game {

Prefab TreasureKeyTemplate(const TreasureKeyValues& values) {
    return [values](Scene& scene) -> GameObject& {
        GameObject& key = scene.CreateGameObject("treasure-key");
        key.SetLayer(PrefabLayer::Named(GameConstant::LAYER_KEY));
        // This scales the art and the touch circle together: with the defaults, a radius of 5 at
        // scale 25 reaches 125 world units.
        key.transform().SetLocalScale({values.scale, values.scale, 1});
        SkeletonAnimation& art = key.AddComponent<SkeletonAnimation>();
        art.skeletonDataAsset = SkeletonLibrary::Get(PropSkeletons::KEY);
        art.startingAnimation = "idle";
        art.loop = true;
        key.AddComponent<CircleCollider2D>().radius = values.radius;
        key.AddComponent<KeyTreasure>().mySkeleton = art;
        return key;
    };
}

}  // namespace game
