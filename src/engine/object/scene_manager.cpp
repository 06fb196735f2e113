/*
 * Carries scene switches from request to replacement. LoadScene and LoadSceneAsync only record a
 * build index; ApplyPendingLoad acts on it, either replacing the active scene at once or building
 * the new one beside it with its wake held back. A later ApplyPendingLoad shows that built scene
 * once its operation allows. The persistent scene takes no part in these switches, and Initialize
 * must run before the calls that dereference the two scenes.
 */
#include "engine/object/scene_manager.h"

#include <cstdio>

namespace engine {

void SceneManager::Initialize() {
    persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    active = std::make_unique<Scene>("Untitled", -1);
}

void SceneManager::Shutdown() {
    prepared.reset();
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

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    SceneManager& m = Current();
    auto op = std::make_shared<AsyncOperation>();
    LoadScene(buildIndex);
    if (m.pendingIndex == buildIndex) m.pendingOperation = op;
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
    prepared.reset();
    preparedOperation.reset();
    active.reset();  // the old scene's objects are destroyed before the new ones wake
    active = std::make_unique<Scene>(it->second.name, buildIndex);
    // Holds back waking until the builder has returned; the scope closes at the end of this
    // function.
    ConstructionScope scope(*active);
    it->second.builder(*active);
}

void SceneManager::ApplyPendingLoad() {
    if (pendingIndex >= 0) {
        const int index = pendingIndex;
        // Cleared before the builder runs, so a load requested from inside a builder stays
        // recorded for the next call.
        pendingIndex = -1;
        if (auto op = std::move(pendingOperation))
            Prepare(index, std::move(op));
        else
            LoadSceneNow(index);
        return;
    }
    if (prepared && preparedOperation->allowSceneActivation) ActivatePrepared();
}

void SceneManager::Prepare(int buildIndex, std::shared_ptr<AsyncOperation> operation) {
    const Entry& entry = builders.at(buildIndex);  // LoadScene let only known indices through
    // A scene still waiting to be shown goes here; its operation is replaced below and stays at
    // 0.9.
    prepared.reset();
    auto scene = std::make_unique<Scene>(entry.name, buildIndex);
    scene->OpenConstruction();  // closed on activation: nothing of it wakes before then
    // The builder sees its own scene as the active one, as in a plain load (Instantiate puts objects there).
    std::swap(active, scene);
    entry.builder(*active);
    std::swap(active, scene);
    prepared = std::move(scene);
    preparedOperation = std::move(operation);
    preparedOperation->progress = 0.9f;
}

void SceneManager::ActivatePrepared() {
    active.reset();  // the old scene's objects are destroyed before the new ones wake
    active = std::move(prepared);
    auto op = std::move(preparedOperation);
    // The new scene is already the active one here, so code run by the wake finds it through
    // GetActiveScene; the operation reports done only afterwards.
    active->CloseConstruction();
    op->progress = 1;
    op->isDone = true;
}

// Visits the persistent scene first; a prepared scene is left out until it is activated.
void SceneManager::ForEachScene(const std::function<void(Scene&)>& f) {
    f(*persistent);
    f(*active);
}

// Works on the root of the hierarchy, so passing a child keeps its ancestors and siblings too.
void DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    if (&root.gameObject().scene() == &SceneManager::persistentScene()) return;
    root.SetParent(nullptr);
    root.gameObject().MoveToScene(SceneManager::persistentScene());
}

}  // namespace engine
