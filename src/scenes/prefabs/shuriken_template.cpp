/*
 * Builds a throwing star whose parts are ready but idle: the collider is disabled and the spin
 * clip does not start by itself. ObjectShuriken is added last and receives the animation it has to
 * start.
 */
#include "scenes/prefabs/shuriken_template.h"

#include "core/object_shuriken.h"
#include "engine/object/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/clip_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "model/game_constant.h"
#include "scenes/prefabs/prefab_layer.h"

using namespace engine;

namespace game {

Prefab ShurikenTemplate(const ShurikenValues& values) {
    return [values](Scene& scene) -> GameObject& {
        GameObject& star = scene.CreateGameObject("shuriken");
        star.SetLayer(PrefabLayer::Named(GameConstant::LAYER_SHURIKEN));
        CircleCollider2D& edge = star.AddComponent<CircleCollider2D>();
        edge.radius = values.radius;
        edge.SetEnabled(false);  // harmless until its thrower is known
        star.AddComponent<Rigidbody2D>().mass = values.mass;
        star.AddComponent<SpriteRenderer>().sprite = Resources::LoadSprite(values.spriteName);
        ClipAnimation& spin = star.AddComponent<ClipAnimation>();
        spin.playAutomatically = false;  // the star starts it itself
        // The turn runs from 0 to -360 degrees, two angles that look the same, so the loop has no
        // visible jump. At the default 0.35 seconds that is about 1029 degrees a second.
        spin.AddClip(AnimationClip("spin", values.spinSeconds, AnimationClip::WrapMode::Loop)
                         .LocalRotation({{0, 0}, {values.spinSeconds, -360}}));
        star.AddComponent<ObjectShuriken>().myAnim = spin;
        return star;
    };
}

}  // namespace game
