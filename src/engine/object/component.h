#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/lifecycle.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Scene;

// Base of every behaviour attached to a GameObject. The engine calls the protected hooks in this order:
// Awake (on creation, or first activation when created inactive) -> OnEnable -> Start (once, before the
// first Update) -> Update -> LateUpdate each frame; OnDisable when it or its object is switched off;
// OnDestroy once, at the end of the frame it was destroyed in.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner; }
    Transform& transform() const { return *ownerTransform; }
    // The object's tag and a tag test, as shorthands for the owner's.
    const std::string& tag() const;
    bool CompareTag(const std::string& value) const;

    bool enabled() const { return isEnabled; }
    // Switches the behaviour on or off; OnEnable/OnDisable follow when its object is active.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Runs `routine` until its first wait, then resumes it each frame while this component lives and its
    // object stays active. Refused (empty handle, one stderr line) when the object is inactive.
    Coroutine StartCoroutine(Routine routine);
    // Stops one routine of this component; an empty or finished handle is ignored.
    void StopCoroutine(const Coroutine& handle);
    void StopAllCoroutines();

protected:
    Component() = default;
    // For components that take no part in the frame loop (transforms): no hook of theirs is ever called.
    struct OutsideFrameLoop {};
    explicit Component(OutsideFrameLoop) : behaviour(false) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default Update and LateUpdate do nothing; reaching one tells the scene that this behaviour has
    // no hook of its own there, and the scene stops calling it in that phase.
    virtual void Update() { noUpdate = true; }
    virtual void LateUpdate() { noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class GameObject;
    friend struct Lifecycle;
    friend class PhaseList;

    // The scene's lists of behaviours: all of them, those with an Update, those with a LateUpdate.
    static constexpr size_t PHASE_LISTS = 3;

    GameObject* owner = nullptr;
    // The owner's transform, made with the object and kept for its whole life; read every frame by nearly
    // every behaviour, so held here rather than asked of the owner.
    Transform* ownerTransform = nullptr;
    bool behaviour = true;  // takes part in the frame loop; read for every contact, so a flag, not a call
    bool isEnabled = true;
    bool awakened = false;
    bool started = false;
    bool live = false;  // OnEnable delivered and OnDisable not yet
    bool destroying = false;
    bool destroyed = false;
    bool noUpdate = false;      // its Update is the empty default
    bool noLateUpdate = false;  // its LateUpdate is the empty default
    std::vector<std::weak_ptr<RoutineState>> routines;
    std::uint32_t phaseSlots[PHASE_LISTS] = {0xffffffffu, 0xffffffffu, 0xffffffffu};  // see PhaseList
};

inline bool Lifecycle::IsBehaviour(const Component& c) { return c.behaviour; }
inline void Lifecycle::Update(Component& c) { c.Update(); }
inline void Lifecycle::LateUpdate(Component& c) { c.LateUpdate(); }
inline bool Lifecycle::NeedsStart(const Component& c) { return c.live && !c.started && !c.destroying; }
inline bool Lifecycle::IsDestroyed(const Component& c) { return c.destroyed || c.destroying; }
inline bool Lifecycle::IsLive(const Component& c) { return c.live && !c.destroying; }
inline bool Lifecycle::SkipsUpdate(const Component& c) { return c.noUpdate; }
inline bool Lifecycle::SkipsLateUpdate(const Component& c) { return c.noLateUpdate; }

// Naming a hook through T finds Component's own empty one, of Component's member type and open to this
// friend, only when no class from Component down to T overrides it; an override has another type, or is
// out of this friend's reach (a protected or private override), and either way the test below fails.
template <class T>
constexpr std::uint8_t Lifecycle::ContactHooksOf() {
    using Hook = void (Component::*)(Collider2D&);
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter2D), Hook>; })
        hooks |= TRIGGER_ENTER;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit2D), Hook>; })
        hooks |= TRIGGER_EXIT;
    return hooks;
}

}  // namespace engine

#include "engine/object/game_object.h"
