/*
 * Moves a component through waking, enabling, disabling and destruction, calling its hooks on the
 * way. The flag guarding each step is set before its hook, so a hook that re-enters these
 * functions does not run the step twice.
 */
#include "engine/object/lifecycle.h"

#include "engine/object/component.h"
#include "engine/object/scene.h"

namespace engine {

void Lifecycle::Activate(Component& c) {
    if (c.destroying || c.destroyed || !IsBehaviour(c)) return;
    GameObject& o = c.gameObject();
    if (!o.activeInHierarchy()) return;
    if (!c.awakened) {
        if (o.scene().constructing()) {
            // `awakened` stays false, so the Activate from CloseConstruction still runs Awake.
            o.scene().pendingWake.push_back(Ref<Component>(c));
            return;
        }
        c.awakened = true;
        c.Awake();
        // Awake may have destroyed the component or switched its object off; OnEnable must not
        // follow then.
        if (c.destroying || !o.activeInHierarchy()) return;
    }
    if (c.isEnabled && !c.live) {
        c.live = true;
        o.scene().SetLive(c, true);
        // Queued on each switch-on until Start has run, so a component can be queued twice.
        if (!c.started) o.scene().pendingStart.emplace_back(&c);
        c.OnEnable();
    }
}

void Lifecycle::Deactivate(Component& c) {
    if (!c.live) return;
    c.live = false;
    c.gameObject().scene().SetLive(c, false);
    c.OnDisable();
}

void Lifecycle::Start(Component& c) {
    c.started = true;
    c.Start();
}

void Lifecycle::Destroy(Component& c) {
    if (c.destroying) return;
    c.destroying = true;
    ++c.gameObject().componentEdits;  // lookups skip it from now on
    c.gameObject().HierarchyChanged();
    Deactivate(c);
    c.StopAllCoroutines();
    if (c.awakened) c.OnDestroy();
    c.destroyed = true;
    c.gameObject().scene().Leave(c);
}

void Lifecycle::TriggerEnter(Component& c, Collider2D& other) { c.OnTriggerEnter2D(other); }
void Lifecycle::TriggerExit(Component& c, Collider2D& other) { c.OnTriggerExit2D(other); }
void Lifecycle::ApplicationPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
void Lifecycle::ApplicationFocus(Component& c, bool focused) { c.OnApplicationFocus(focused); }

}  // namespace engine
