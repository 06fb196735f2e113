#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {

class Transform;
class Scene;

// A named object in a scene: a transform (a RectTransform for UI), a tag, a physics layer, an active
// flag and its components. Created through Scene::CreateGameObject or Instantiate; owned by its scene.
class GameObject : public Object {
public:
    enum class TransformKind { World, Rect };

    GameObject(Scene& scene, std::string name, TransformKind kind);
    ~GameObject() override;

    // Creates an object at the root of the active scene.
    static GameObject& Create(std::string name = "GameObject", TransformKind kind = TransformKind::World);

    Transform& transform() const { return *transformComponent; }
    Scene& scene() const { return *ownerScene; }

    const std::string& tag() const { return objectTag; }
    void SetTag(std::string value) { objectTag = std::move(value); }
    bool CompareTag(const std::string& value) const { return objectTag == value; }
    int layer() const { return objectLayer; }
    void SetLayer(int value) { objectLayer = value; }
    // Colliders of objects in one physics group never touch each other, as the colliders of one object
    // never do: the sensing circle, the hit areas and the pickup range of one creature, each on a child of
    // its own. SetPhysicsGroup(owner) puts this object in owner's group; owner's own colliders are in it
    // from the start. Counts from the next physics step.
    std::uint64_t physicsGroup() const { return group != 0 ? group : GetInstanceID(); }
    void SetPhysicsGroup(const GameObject& owner) { group = owner.physicsGroup(); }

    bool activeSelf() const { return active; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    // Switches the object (and so its subtree) on or off, with OnEnable/OnDisable and routine stops.
    void SetActive(bool value);

    // Adds a component; it wakes at once when the object is active (deferred inside a construction scope).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), Lifecycle::ContactHooksOf<T>());
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = As<T>(c.get()); t && !IsGone(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = As<T>(c.get()); t && !IsGone(*c)) out.push_back(t);
        return out;
    }
    // This object first, then its ancestors; inactive objects are searched too.
    template <class T>
    T* GetComponentInParent() const;
    // GetComponentInParent, remembered until hierarchyChanges() moves: asked again the same way for the same
    // T, it answers without a search. One question is remembered at a time (a contact handler asks one).
    template <class T>
    T* CachedComponentInParent() const {
        return Remembered<T>(false);
    }
    // The same from the parent up, this object left out (null at a root): the owner of a part.
    template <class T>
    T* CachedComponentAbove() const {
        return Remembered<T>(true);
    }
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& allComponents() const { return components; }
    // A behaviour with a contact hook of its own, and which (Lifecycle::TRIGGER_ENTER / TRIGGER_EXIT bits).
    struct ContactHandler {
        Component* component;
        std::uint8_t hooks;
    };
    // The behaviours of allComponents() that override OnTriggerEnter2D or OnTriggerExit2D, in the same order
    // and kept as long (a destroyed one stays until the end of its frame): a contact report visits only
    // these.
    const std::vector<ContactHandler>& contactHandlers() const { return handlers; }
    // Grows each time a component joins the object or starts going, so a component that keeps what it
    // found on its object (the extensions of a camera rig) knows when to look again.
    std::uint32_t componentChanges() const { return componentEdits; }
    // Grows each time this object or one above it changes parent, or a component joins or starts going on
    // one of them: what a search upward found stays right while it stands still.
    std::uint32_t hierarchyChanges() const { return hierarchyEdits; }
    // The hierarchy seen as objects: the parent's object (null at a root) and the children's.
    GameObject* ParentObject() const;
    int ChildObjectCount() const;
    GameObject& ChildObject(int index) const;

private:
    friend class Scene;
    friend class Transform;
    friend struct Lifecycle;
    friend void DontDestroyOnLoad(GameObject& object);

    void Attach(std::unique_ptr<Component> component, std::uint8_t contactHooks);
    // Frees a destroyed component (end of frame).
    void Remove(const Component& component);
    // The component as a T, or null. A final class has no kinds below it, so comparing the exact type
    // answers, without the search through the class tree a cast makes (lookups run in contact callbacks).
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    static bool IsGone(const Component& c);
    // Counts a change of the hierarchy above each object of this subtree.
    void HierarchyChanged();
    template <class T>
    T* Remembered(bool fromParent) const;
    // Calls OnEnable/OnDisable through the subtree after the active state of an ancestor changed.
    void PropagateActivation(bool nowActive);
    void MoveToScene(Scene& target);

    Scene* ownerScene;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<ContactHandler> handlers;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    std::uint64_t group = 0;  // 0: the object's own group
    std::uint32_t componentEdits = 0;
    std::uint32_t hierarchyEdits = 0;
    // The last remembered search upward: the question (T, from the parent or not), its answer and the
    // hierarchyChanges() it was found at. A component above can only go after Lifecycle::Destroy has moved
    // the count of everything below it, so a plain pointer read at an unchanged count is never stale.
    struct UpwardFind {
        const std::type_info* type = nullptr;
        bool fromParent = false;
        std::uint32_t seen = 0;
        Component* found = nullptr;
    };
    mutable UpwardFind lastFind;
    bool active = true;
    bool destroyRequested = false;
    bool destroyed = false;
};

// Component's lookups forward to its object.
template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject())
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* GameObject::Remembered(bool fromParent) const {
    if (lastFind.type != &typeid(T) || lastFind.fromParent != fromParent || lastFind.seen != hierarchyEdits) {
        const GameObject* start = fromParent ? ParentObject() : this;
        lastFind = {&typeid(T), fromParent, hierarchyEdits,
                    start ? start->GetComponentInParent<T>() : nullptr};
    }
    return static_cast<T*>(lastFind.found);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (int i = 0; i < ChildObjectCount(); ++i)
        if (T* found = ChildObject(i).template GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (int i = 0; i < ChildObjectCount(); ++i)
        for (T* c : ChildObject(i).template GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
}

}  // namespace engine

#include "engine/object/transform.h"
