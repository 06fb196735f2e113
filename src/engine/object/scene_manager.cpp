#include "engine/object/scene_manager.h"

#include <cstdio>

namespace engine {

void SceneManager::Initialize() {
    persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    active = std::make_unique<Scene>("Untitled", -1);
}

void SceneManager::Shutdown() {
    active.reset();
    persistent.reset();
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    Current().builders[buildIndex] = Entry{std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) { return Current().builders.count(buildIndex) > 0; }

void SceneManager::LoadScene(int buildIndex) {
    SceneManager& m = Current();
    if (!m.builders.count(buildIndex)) {
        std::fprintf(stderr, "scene: no scene has build index %d\n", buildIndex);
        return;
    }
    m.pendingIndex = buildIndex;
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    SceneManager& m = Current();
    auto op = std::make_shared<AsyncOperation>();
    LoadScene(buildIndex);
    if (m.pendingIndex == buildIndex) {
        op->progress = 0.9f;
        m.pendingOperation = op;
    }
    return op;
}

Scene& SceneManager::GetActiveScene() { return *Current().active; }

Scene& SceneManager::persistentScene() { return *Current().persistent; }

void SceneManager::LoadSceneNow(int buildIndex) {
    auto it = builders.find(buildIndex);
    if (it == builders.end()) {
        std::fprintf(stderr, "scene: no scene has build index %d\n", buildIndex);
        return;
    }
    active.reset();  // the old scene's objects are destroyed before the new ones wake
    active = std::make_unique<Scene>(it->second.name, buildIndex);
    ConstructionScope scope(*active);
    it->second.builder(*active);
}

void SceneManager::ApplyPendingLoad() {
    if (pendingIndex < 0) return;
    int index = pendingIndex;
    pendingIndex = -1;
    auto op = std::move(pendingOperation);
    LoadSceneNow(index);
    if (op) {
        op->progress = 1;
        op->isDone = true;
    }
}

void SceneManager::ForEachScene(const std::function<void(Scene&)>& f) {
    f(*persistent);
    f(*active);
}

void DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    if (&root.gameObject().scene() == &SceneManager::persistentScene()) return;
    root.SetParent(nullptr);
    root.gameObject().MoveToScene(SceneManager::persistentScene());
}

}  // namespace engine
