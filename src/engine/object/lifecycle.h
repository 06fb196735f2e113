#pragma once

#include <cstdint>

namespace engine {

class Component;
class Collider2D;

// The engine's door to the protected hooks of components; game code never calls these.
struct Lifecycle {
    // Awake (once) then OnEnable, when the component is enabled and its object active in the hierarchy.
    static void Activate(Component& c);
    // OnDisable for an awakened, enabled component whose object leaves the active hierarchy.
    static void Deactivate(Component& c);
    static void Start(Component& c);
    // OnDisable (when it was enabled and active), routine stop, then OnDestroy (when it was awakened); once.
    static void Destroy(Component& c);
    static void TriggerEnter(Component& c, Collider2D& other);
    static void TriggerExit(Component& c, Collider2D& other);
    static void ApplicationPause(Component& c, bool paused);
    static void ApplicationFocus(Component& c, bool focused);

    // The contact hooks a component class has of its own, as TRIGGER_ENTER | TRIGGER_EXIT bits; decided
    // from the class when it is added, so a contact report visits only the components with a hook
    // (component.h).
    static constexpr std::uint8_t TRIGGER_ENTER = 1;
    static constexpr std::uint8_t TRIGGER_EXIT = 2;
    template <class T>
    static constexpr std::uint8_t ContactHooksOf();

    // The ones below run for every behaviour every frame or every contact: they are inline (component.h).
    static bool IsBehaviour(const Component& c);
    static void Update(Component& c);
    static void LateUpdate(Component& c);
    static bool NeedsStart(const Component& c);
    static bool IsDestroyed(const Component& c);
    static bool IsLive(const Component& c);
    // True once the default (empty) Update or LateUpdate of the component has run.
    static bool SkipsUpdate(const Component& c);
    static bool SkipsLateUpdate(const Component& c);
};

}  // namespace engine
