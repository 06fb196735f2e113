#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/phase_list.h"
#include "engine/object/ref.h"

namespace engine {

class Component;

// The objects of one loaded scene, and the frame phases run over their behaviours. Objects are kept in
// creation order; destroyed ones leave at the end of the frame.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    int buildIndex() const { return index; }
    // True while the scene is being unloaded (its objects are going, all at once).
    bool unloading() const { return tearingDown; }

    GameObject& CreateGameObject(std::string name = "GameObject",
                                 GameObject::TransformKind kind = GameObject::TransformKind::World);
    std::vector<GameObject*> GetRootGameObjects() const;
    // Calls f(GameObject&) for each root object without building a list (per-frame walks). Objects created
    // meanwhile are not visited; `f` must not destroy objects immediately (Destroy is deferred anyway).
    template <class F>
    void ForEachRoot(F&& f) const {
        const size_t n = objects.size();
        for (size_t i = 0; i < n && i < objects.size(); ++i)
            if (GameObject* o = objects[i].get(); !o->destroyed && !o->transform().parent()) f(*o);
    }
    // First active object with this name, or null.
    // Calls f(GameObject&) for every object, roots and children, active or not, under the same rules as
    // ForEachRoot: a cheap walk for callers that pick objects by tag or layer before asking for components.
    template <class F>
    void ForEachObject(F&& f) const {
        const size_t n = objects.size();
        for (size_t i = 0; i < n && i < objects.size(); ++i)
            if (GameObject* o = objects[i].get(); !o->destroyed) f(*o);
    }
    GameObject* Find(const std::string& objectName) const;
    // Every live object carrying a component of type T (inactive ones too).
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (auto& o : objects)
            for (T* c : o->GetComponents<T>()) out.push_back(c);
        return out;
    }
    size_t objectCount() const { return objects.size(); }

    // While a construction scope is open, new components wait to wake until the scope closes, so a
    // builder can wire every field first (templates and scene builders work this way).
    bool constructing() const { return constructionDepth > 0; }

    // Frame phases, called by the engine.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    // Destroys what was requested this frame; returns true when anything went.
    bool FlushDestroyed();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);

private:
    friend class GameObject;
    friend class ConstructionScope;
    friend class SceneManager;  // builds a scene in the background with its wake held back
    friend struct Lifecycle;
    friend void Destroy(GameObject& object);
    friend void Destroy(Component& component);

    void Register(Component& component);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void OpenConstruction() { ++constructionDepth; }
    void CloseConstruction();
    std::unique_ptr<GameObject> Release(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object);
    template <class F>
    void ForEachBehaviour(F&& f);
    // Runs `hook` over the live, started behaviours of a phase list, dropping each that turns out to have
    // the empty default hook (`skips`).
    template <class Hook, class Skips>
    static void RunPhase(PhaseList& list, Hook hook, Skips skips);
    // A behaviour switched on or off, or gone for good: the lists' flags and entries follow.
    void SetLive(Component& component, bool live);
    void Leave(Component& component);
    // Every list of behaviours (all of them, then each phase's), for the edits that touch them all.
    template <class F>
    void ForEachList(F&& f);

    std::string sceneName;
    int index;
    std::vector<std::unique_ptr<GameObject>> objects;
    PhaseList behaviours{0};  // creation order
    // The behaviours not yet known to lack an Update (a LateUpdate) of their own, in creation order, so a
    // frame calls only the hooks that do something.
    PhaseList updaters{1};
    PhaseList lateUpdaters{2};
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<Ref<Component>> pendingWake;
    std::vector<Ref<Component>> pendingStart;  // enabled since the last Start phase, not started yet
    int constructionDepth = 0;
    bool tearingDown = false;
};

// Opens a construction scope on a scene for the lifetime of this object; components added meanwhile
// wake (Awake, then OnEnable) in creation order when the outermost scope closes.
class ConstructionScope {
public:
    explicit ConstructionScope(Scene& scene) : target(scene) { target.OpenConstruction(); }
    ~ConstructionScope() { target.CloseConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    Scene& target;
};

// Destroys an object (with its children) or a component at the end of the current frame.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
