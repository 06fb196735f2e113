/*
 * Switches a component on and off through Lifecycle and runs its routines through the current
 * RoutineScheduler, so starting one needs a running Engine. The component holds only weak
 * references to its routines.
 */
#include "engine/object/component.h"

#include <algorithm>
#include <cstdio>

#include "engine/object/lifecycle.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

const std::string& Component::tag() const { return owner->tag(); }

bool Component::CompareTag(const std::string& value) const { return owner->CompareTag(value); }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    // Set before the Lifecycle call, so code run from there already reads the new value.
    isEnabled = value;
    if (value)
        Lifecycle::Activate(*this);
    else
        Lifecycle::Deactivate(*this);
}

bool Component::isActiveAndEnabled() const { return live && !destroying; }

Coroutine Component::StartCoroutine(Routine routine) {
    if (destroying || !owner->activeInHierarchy()) {
        std::fprintf(stderr, "routine: not started on '%s', its object is inactive\n", owner->name().c_str());
        return {};
    }
    // Drops routines that no longer exist, so the list does not grow with every start.
    std::erase_if(routines, [](const std::weak_ptr<RoutineState>& w) { return w.expired(); });
    auto state = RoutineScheduler::Current().Start(*this, std::move(routine));
    if (!state->stopped) routines.push_back(state);
    return Coroutine(state);
}

void Component::StopCoroutine(const Coroutine& handle) { RoutineScheduler::Current().Stop(handle); }

void Component::StopAllCoroutines() {
    if (routines.empty()) return;
    // Taken out first, so changes to the member list while routines stop cannot disturb this loop.
    auto taken = std::move(routines);
    routines.clear();
    for (auto& w : taken)
        if (auto s = w.lock()) RoutineScheduler::Current().Stop(*s);
}

}  // namespace engine
