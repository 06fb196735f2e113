/*
 * Makes the prefab of the bone-splitting effect: a root with DeadBone and two child sprites, one
 * for each half of the bone. The halves are built first and their renderers stored in DeadBone, so
 * the effect needs no search for them.
 */
#include "scenes/prefabs/dead_bone_template.h"

#include "core/dead_bone.h"
#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"

using namespace engine;

namespace game {

namespace {

SpriteRenderer& Half(Scene& scene, GameObject& parent, std::string name, const std::string& spriteName) {
    GameObject& half = scene.CreateGameObject(std::move(name));
    half.transform().SetParent(&parent.transform(), false);
    SpriteRenderer& renderer = half.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::LoadSprite(spriteName);
    // White leaves the picture's own colours unchanged, so only the alpha has to be animated to
    // show it.
    renderer.color = Color{1, 1, 1, 0};  // the effect fades it in
    return renderer;
}

}  // namespace

Prefab DeadBoneTemplate(const DeadBoneValues& values) {
    return [values](Scene& scene) -> GameObject& {
        GameObject& effect = scene.CreateGameObject("dead-bone");
        DeadBone& bone = effect.AddComponent<DeadBone>();
        bone.boneUpRenderer = Half(scene, effect, "bone-up", values.boneUpSpriteName);
        bone.boneDownRenderer = Half(scene, effect, "bone-down", values.boneDownSpriteName);
        return effect;
    };
}

}  // namespace game
