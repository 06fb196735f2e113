/*
 * Runs a template inside a construction scope of the target scene, then parents and places the
 * result.
 */
#include "engine/object/prefab.h"

#include <cstdio>

#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"

namespace engine {

namespace {
GameObject& Build(const Prefab& prefab, Scene& scene) {
    if (!prefab) {
        std::fprintf(stderr, "prefab: instantiating an empty template\n");
        return scene.CreateGameObject("Missing");
    }
    return prefab(scene);
}
}  // namespace

GameObject& Instantiate(const Prefab& prefab, Vector3 position, float rotation, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    // Opened before Build and held until return, so components wake with their parent and
    // placement already set. Inside another open scope they wait for the outermost one.
    ConstructionScope scope(scene);
    GameObject& object = Build(prefab, scene);
    // Parenting comes first: it keeps local values, so a world position set earlier would be
    // reread relative to the parent.
    if (parent) object.transform().SetParent(parent, false);
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    return object;
}

GameObject& Instantiate(const Prefab& prefab, Transform& parent) {
    Scene& scene = parent.gameObject().scene();
    ConstructionScope scope(scene);
    GameObject& object = Build(prefab, scene);
    object.transform().SetParent(&parent, false);
    return object;
}

}  // namespace engine
