/*
 * Makes the prefab of one background decoration, a scaled sprite with a BackgroundDecor that is
 * told where to drift. Nothing is created until the prefab is called with a scene.
 */
#include "scenes/prefabs/background_decor_template.h"

#include "core/background_decor.h"
#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"

using namespace engine;

namespace game {

Prefab BackgroundDecorTemplate(const BackgroundDecorValues& values) {
    // Captured by copy, since the prefab can run after the caller's values are gone.
    return [values](Scene& scene) -> GameObject& {
        GameObject& decor = scene.CreateGameObject("background-decor");
        decor.transform().SetLocalScale({values.scale, values.scale, 1});
        SpriteRenderer& look = decor.AddComponent<SpriteRenderer>();
        look.sprite = Resources::LoadSprite(values.spriteName);
        look.sortingOrder = -100;  // behind everything that swims
        decor.AddComponent<BackgroundDecor>().targetXPos = values.targetXPos;
        return decor;
    };
}

}  // namespace game
