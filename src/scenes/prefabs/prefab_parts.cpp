/*
 * Shared building steps for templates: one makes a placed and scaled child, the other turns an
 * object into a one-shot particle spray. The spray's caller gets the component back and can adjust
 * it further.
 */
#include "scenes/prefabs/prefab_parts.h"

#include "engine/object/scene.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"

namespace game {

using namespace engine;

GameObject& PrefabParts::Child(Scene& scene, GameObject& parent, std::string name, Vector2 position,
                               float scale) {
    GameObject& child = scene.CreateGameObject(std::move(name));
    child.transform().SetParent(&parent.transform(), false);
    // Set after parenting, so position and scale are read in the parent's space.
    child.transform().SetLocalPosition(position);
    child.transform().SetLocalScale({scale, scale, 1});
    return child;
}

ParticleSystem& PrefabParts::Burst(GameObject& object, int count, float size, float speed, float lifetime,
                                   Color color, const std::string& spriteName) {
    ParticleSystem& burst = object.AddComponent<ParticleSystem>();
    burst.playOnAwake = false;
    burst.loop = false;
    // With no steady rate, the particles come from the burst alone.
    burst.rateOverTime = 0;
    burst.burstCount = count;
    burst.startLifetime = lifetime;
    burst.startSpeed = speed;
    burst.startSize = size;
    burst.startColor = color;
    burst.sprite = Resources::LoadSprite(spriteName);
    return burst;
}

}  // namespace game
