/*
 * Makes the prefab of a cage with a captive boss. The root carries the touch box and ObjectJail at
 * scale 1, while the art hangs below it in child objects. The three skeletons scale themselves,
 * and the bubbles and the arrow are set up in world units. Each child's component or object is
 * stored in a field of ObjectJail, which is how the jail reaches its parts.
 */
#include "scenes/prefabs/cage_template.h"

#include "art/prop_skeletons.h"
#include "art/skeleton_library.h"
#include "core/object_jail.h"
#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/clip_animation.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_animation.h"
#include "model/game_constant.h"
#include "scenes/prefabs/prefab_layer.h"
#include "scenes/prefabs/prefab_parts.h"

using namespace engine;

namespace game {

namespace {

// The scale goes on the object that holds the skeleton, so it must be a child of the cage: on the
// root it would also enlarge the collider, the bubbles and the arrow.
SkeletonAnimation& Skeleton(GameObject& object, const std::string& data, const std::string& skin,
                            const std::string& animation, float scale) {
    object.transform().SetLocalScale({scale, scale, 1});
    SkeletonAnimation& art = object.AddComponent<SkeletonAnimation>();
    art.skeletonDataAsset = SkeletonLibrary::Get(data);
    art.initialSkinName = skin;
    art.startingAnimation = animation;
    art.loop = true;
    return art;
}

// Bubbles rising from the empty cage.
ParticleSystem& Bubbles(GameObject& object, int count) {
    ParticleSystem& bubbles =
        PrefabParts::Burst(object, count, 30, 120, 2, Color{0.75f, 0.92f, 1, 0.8f}, "bubble");
    bubbles.duration = 1;
    bubbles.shapeRadius = 150;
    bubbles.shapeArc = 60;
    bubbles.acceleration = {0, 200};
    object.transform().SetLocalRotation(90);  // the burst heads up
    return bubbles;
}

// A pointer bobbing over the cage, pointing down at it.
GameObject& Arrow(Scene& scene, GameObject& cage, const CageValues& values) {
    GameObject& arrow = PrefabParts::Child(scene, cage, "arrow");
    // Half the scaled box plus a gap of 150: with the defaults 28 * 20 * 0.5 + 150 = 430 above the
    // cage's centre.
    float top = values.colliderSize.y * values.scale * 0.5f + 150;
    arrow.transform().SetLocalPosition({0, top, 0});
    arrow.transform().SetLocalRotation(
        90);  // the arrow picture points along -x: a quarter turn points it down
    arrow.AddComponent<SpriteRenderer>().sprite = Resources::LoadSprite(values.arrowSpriteName);
    AnimationClip bob("bob", 1, AnimationClip::WrapMode::Loop);
    // The keys hold whole local positions, not offsets, so each one includes top: 430, 490 and 430
    // again with the defaults. The first and last keys match, so the loop has no jump.
    bob.LocalPosition({{0, {0, top, 0}}, {0.5f, {0, top + 60, 0}}, {1, {0, top, 0}}});
    arrow.AddComponent<ClipAnimation>().AddClip(std::move(bob));
    return arrow;
}

}  // namespace

Prefab CageTemplate(const CageValues& values) {
    return [values](Scene& scene) -> GameObject& {
        GameObject& cage = scene.CreateGameObject("cage");
        cage.SetLayer(PrefabLayer::Named(GameConstant::LAYER_CAGE));
        // The root is not scaled, so the box is brought to world units here: 24 by 28 at scale 20
        // gives 480 by 560.
        cage.AddComponent<BoxCollider2D>().size = values.colliderSize * values.scale;
        ObjectJail& jail = cage.AddComponent<ObjectJail>();
        const std::string& data = PropSkeletons::CAGE;
        // Both cage halves come from the same skeleton data with different skins. They and the
        // boss share one scale, which keeps them lined up; a change to one has to go to all three.
        jail.innerCage = Skeleton(PrefabParts::Child(scene, cage, "inner"), data,
                                  PropSkeletons::CAGE_INNER_SKIN, "idle", values.scale);
        jail.skeleton = Skeleton(PrefabParts::Child(scene, cage, "boss"), PropSkeletons::CAGED_BOSS, "1",
                                 ObjectJail::ANIM_HELP, values.scale);
        jail.outterCage = Skeleton(PrefabParts::Child(scene, cage, "outer"), data,
                                   PropSkeletons::CAGE_OUTER_SKIN, "idle", values.scale);
        jail.bubble = Bubbles(PrefabParts::Child(scene, cage, "bubble"), values.bubbleCount);
        // Without the arrow this field stays unset, so code that uses it has to allow for that.
        if (values.withArrow) jail.arrow = Arrow(scene, cage, values);
        return cage;
    };
}

}  // namespace game
