/*
 * Builds, per call of the returned template, a root with the pickup data and a disabled touch box,
 * plus a child that holds the renderer. The sprites are loaded into a list on the meat, and the
 * renderer leaves here with no picture.
 */
#include "scenes/prefabs/meat_template.h"

#include "core/meat.h"
#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "model/game_constant.h"
#include "scenes/prefabs/prefab_layer.h"

using namespace engine;

namespace game {

Prefab MeatTemplate(const MeatValues& values) {
    return [values](Scene& scene) -> GameObject& {
        GameObject& piece = scene.CreateGameObject("meat");
        piece.SetLayer(PrefabLayer::Named(GameConstant::LAYER_PICKUP));
        Meat& meat = piece.AddComponent<Meat>();
        meat.myValue = values.myValue;
        meat.movementSpeed = values.movementSpeed;
        // A name that gives no sprite is skipped, so the list can be shorter than the names, or
        // empty, and its indexes need not match theirs.
        for (const std::string& name : values.spriteNames)
            if (SpriteRef sprite = Resources::LoadSprite(name)) meat.sprites.push_back(sprite);
        BoxCollider2D& box = piece.AddComponent<BoxCollider2D>();
        box.size = values.colliderSize;
        box.SetEnabled(false);  // it cannot be eaten while it flies out of the dead fish
        GameObject& look = scene.CreateGameObject("look");
        look.transform().SetParent(&piece.transform(), false);
        look.AddComponent<SpriteRenderer>();
        return piece;
    };
}

}  // namespace game
