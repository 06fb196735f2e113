/*
 * Wraps the values of a mana pickup in a callable that builds one object per call: layer, pickup
 * data, touch circle, then sprite. Making the template creates nothing in a scene.
 */
#include "scenes/prefabs/mana_point_template.h"

#include "core/exp_object.h"
#include "engine/object/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "model/game_constant.h"
#include "scenes/prefabs/prefab_layer.h"

using namespace engine;

namespace game {

Prefab ManaPointTemplate(const ManaPointValues& values) {
    // The values are captured by copy, so the template stays usable after the caller's struct is
    // gone.
    return [values](Scene& scene) -> GameObject& {
        GameObject& point = scene.CreateGameObject("mana-point");
        point.SetLayer(PrefabLayer::Named(GameConstant::LAYER_PICKUP));
        ExpObject& pickup = point.AddComponent<ExpObject>();
        pickup.myValue = values.myValue;
        pickup.isMeat = false;
        pickup.movementSpeed = values.movementSpeed;
        point.AddComponent<CircleCollider2D>().radius = values.radius;
        point.AddComponent<SpriteRenderer>().sprite = Resources::LoadSprite(values.spriteName);
        return point;
    };
}

}  // namespace game
