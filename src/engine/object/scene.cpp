/*
 * Owns the scene's game objects and drives their behaviours through the frame phases. Register
 * puts a behaviour in three lists: one for broadcasts, one for Update and one for LateUpdate.
 * Lifecycle then flips its live flag there as it is switched on and off. Destruction is only
 * queued by the Destroy functions; FlushDestroyed later runs the hooks and frees the memory, so
 * pointers held by a running phase stay valid until then.
 */
#include "engine/object/scene.h"

#include <algorithm>

#include "engine/object/component.h"
#include "engine/object/lifecycle.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : sceneName(std::move(name)), index(buildIndex) {}

Scene::~Scene() {
    tearingDown = true;
    // Hooks may create objects while the scene goes; those are torn down in the next round.
    for (int round = 0; round < 8 && !objects.empty(); ++round) {
        // Collected before any hook runs, because a hook that creates an object grows `objects`
        // and would break a loop over it.
        std::vector<Ref<GameObject>> roots;
        for (auto& o : objects)
            if (!o->transform().parent()) roots.emplace_back(o.get());
        for (auto& r : roots)
            if (r) DestroyNow(*r);
        ForEachList([](PhaseList& list) { list.Clear(); });
        objects.erase(std::remove_if(objects.begin(), objects.end(), [](auto& o) { return o->destroyed; }),
                      objects.end());
    }
    // Objects created in the eighth round are freed here without passing through DestroyNow; the
    // bound stops hooks that keep creating objects from looping forever.
    ForEachList([](PhaseList& list) { list.Clear(); });
    objects.clear();
}

GameObject& Scene::CreateGameObject(std::string name, GameObject::TransformKind kind) {
    objects.push_back(std::make_unique<GameObject>(*this, std::move(name), kind));
    return *objects.back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects)
        if (!o->destroyed && !o->transform().parent()) out.push_back(o.get());
    return out;
}

GameObject* Scene::Find(const std::string& objectName) const {
    for (auto& o : objects)
        if (!o->destroyed && o->name() == objectName && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void Scene::Register(Component& component) {
    // Joins switched off, and Activate raises the flag if the component goes live. The order
    // matters: SetLive ignores a component that is not in the list yet.
    ForEachList([&component](PhaseList& list) { list.Add(component, false); });
    Lifecycle::Activate(component);
}

void Scene::CloseConstruction() {
    // Only the outermost scope wakes anything; closing a nested one just lowers the depth.
    if (--constructionDepth > 0) return;
    // Moved out first, since an Awake may open and close a scope of its own, which uses
    // pendingWake again. The Refs drop components freed in the meantime.
    auto waking = std::move(pendingWake);
    pendingWake.clear();
    for (auto& c : waking)
        if (c) Lifecycle::Activate(*c);
}

template <class F>
void Scene::ForEachBehaviour(F&& f) {
    // Behaviours added during the phase wait for the next frame.
    behaviours.ForEachLive(f);
}

void Scene::RunStart() {
    // Components enabled during this phase start in the next frame, as they would in a full scan.
    std::vector<Ref<Component>> starting;
    starting.swap(pendingStart);
    // Checked at each turn: an earlier Start may have changed this component, and one switched off
    // and on again before the phase is listed twice.
    for (const Ref<Component>& r : starting)
        if (Component* c = r.get(); c && Lifecycle::NeedsStart(*c)) Lifecycle::Start(*c);
}

template <class F>
void Scene::ForEachList(F&& f) {
    f(behaviours);
    f(updaters);
    f(lateUpdaters);
}

template <class Hook, class Skips>
void Scene::RunPhase(PhaseList& list, Hook hook, Skips skips) {
    // Behaviours added during the phase wait for the next frame.
    list.ForEachLive([&list, hook, skips](Component& c) {
        // A behaviour enabled after RunStart waits here until its Start has run.
        if (Lifecycle::NeedsStart(c)) return;
        hook(c);
        // A class without its own hook is found out by running the empty default once, then leaves
        // this list for good. Removal only empties the entry, so the walk goes on undisturbed.
        if (skips(c)) list.Remove(c);
    });
    list.Compact();
}

void Scene::SetLive(Component& component, bool live) {
    // A list the component has already dropped out of ignores this.
    ForEachList([&component, live](PhaseList& list) { list.SetLive(component, live); });
}

void Scene::Leave(Component& component) {
    ForEachList([&component](PhaseList& list) { list.Remove(component); });
}

// The hooks go in as lambdas, not function pointers, so that each phase's walk is compiled with its calls
// inlined (a frame makes thousands of them).
void Scene::RunUpdate() {
    RunPhase(
        updaters, [](Component& c) { Lifecycle::Update(c); },
        [](const Component& c) { return Lifecycle::SkipsUpdate(c); });
}

void Scene::RunLateUpdate() {
    RunPhase(
        lateUpdaters, [](Component& c) { Lifecycle::LateUpdate(c); },
        [](const Component& c) { return Lifecycle::SkipsLateUpdate(c); });
}

void Scene::BroadcastApplicationPause(bool paused) {
    // Walks `behaviours` because the other two lists lose components that have no Update or
    // LateUpdate.
    ForEachBehaviour([paused](Component& c) {
        if (Lifecycle::IsLive(c)) Lifecycle::ApplicationPause(c, paused);
    });
}

void Scene::BroadcastApplicationFocus(bool focused) {
    ForEachBehaviour([focused](Component& c) {
        if (Lifecycle::IsLive(c)) Lifecycle::ApplicationFocus(c, focused);
    });
}

void Scene::RequestDestroy(GameObject& object) {
    if (object.destroyRequested) return;
    // The object stays active and usable until FlushDestroyed reaches it.
    object.destroyRequested = true;
    destroyQueue.emplace_back(&object);
}

void Scene::RequestDestroy(Component& component) {
    if (!Lifecycle::IsBehaviour(component) || Lifecycle::IsDestroyed(component))
        return;  // a transform goes with its object
    componentDestroyQueue.emplace_back(&component);
}

void Scene::DestroyNow(GameObject& object) {
    if (object.destroyed) return;
    // Set before the hooks, so a call coming back for the same object returns at once. The
    // object's components go before its children, and the loop also catches a component added by a
    // hook.
    object.destroyed = true;
    for (size_t i = 0; i < object.components.size(); ++i) Lifecycle::Destroy(*object.components[i]);
    std::vector<Transform*> kids = object.transform().children;
    for (Transform* child : kids) child->gameObject().scene().DestroyNow(child->gameObject());
}

bool Scene::FlushDestroyed() {
    if (destroyQueue.empty() && componentDestroyQueue.empty()) return false;
    // 1. Hooks (OnDisable, OnDestroy); they may ask for more destruction, handled in this same pass.
    std::vector<Ref<Component>> components;
    // Walked by index because a hook may append to the queue and move its storage.
    for (size_t i = 0; i < componentDestroyQueue.size(); ++i)
        if (Component* c = componentDestroyQueue[i].get()) {
            Lifecycle::Destroy(*c);
            components.emplace_back(c);
        }
    for (size_t i = 0; i < destroyQueue.size(); ++i) {
        GameObject* o = destroyQueue[i].get();
        if (!o || o->destroyed) continue;
        if (&o->scene() != this) {  // moved away since the request
            // Pushed directly, since RequestDestroy would ignore an object whose destroyRequested
            // is already set.
            o->scene().destroyQueue.emplace_back(o);
            continue;
        }
        o->transform().Detach();
        DestroyNow(*o);
    }
    destroyQueue.clear();
    componentDestroyQueue.clear();
    // 2. Nobody may reach the destroyed any more (each left the lists as it went); 3. free them.
    ForEachList([](PhaseList& list) { list.Compact(); });
    // A component requested twice appears twice here; the first Remove frees it and the second Ref
    // then reads null.
    for (auto& r : components)
        if (Component* c = r.get()) c->gameObject().Remove(*c);
    std::erase_if(objects, [](auto& o) { return o->destroyed; });
    return true;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    std::unique_ptr<GameObject> owned;
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if (it->get() == &object) {
            owned = std::move(*it);
            objects.erase(it);
            break;
        }
    // A component has one slot per kind of list, which the target scene's Add overwrites, so it
    // must leave the old lists while its slots still point there.
    for (auto& c : object.components) Leave(*c);
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    if (!object) return;
    object->ownerScene = this;
    for (auto& c : object->components)
        if (Lifecycle::IsBehaviour(*c) && !Lifecycle::IsDestroyed(*c)) {
            // The live state is carried over as it stands, so a move runs neither OnDisable nor
            // OnEnable. Behaviours already known to have an empty Update or LateUpdate stay out of
            // that list.
            bool live = Lifecycle::IsLive(*c);
            behaviours.Add(*c, live);
            if (!Lifecycle::SkipsUpdate(*c)) updaters.Add(*c, live);
            if (!Lifecycle::SkipsLateUpdate(*c)) lateUpdaters.Add(*c, live);
        }
    objects.push_back(std::move(object));
}

void Destroy(GameObject& object) { object.scene().RequestDestroy(object); }

void Destroy(Component& component) { component.gameObject().scene().RequestDestroy(component); }

}  // namespace engine
