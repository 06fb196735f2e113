/*
 * Drives routines from their first step to their end. Start runs one immediately and files it;
 * ResumeAll then resumes, in start order, those whose leaf wait is over and drops the stopped
 * ones. Both go through Resume, which marks the state as running so that a Stop from inside leaves
 * the frames alone until control has returned.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>

#include "engine/object/component.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// Waits end within a microsecond of their time, so 60 steps of 1/60 s make exactly one second.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Handles may outlive the scheduler through shared states; the flag makes them report that
    // nothing runs.
    for (auto& s : states) s->stopped = true;
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->top = std::move(routine);
    state->owner = owner.lifeline();
    if (state->top.done()) {
        state->stopped = true;
        return state;
    }
    // The root must be set before the first resume, because a child copies it from its parent when
    // awaited.
    state->top.handle.promise().root = state.get();
    state->leaf = state->top.handle;
    states.push_back(state);
    Resume(*state);
    return state;
}

void RoutineScheduler::Stop(RoutineState& state) {
    state.stopped = true;
    if (!state.running) state.top = Routine();
}

void RoutineScheduler::Stop(const Coroutine& handle) {
    if (auto s = handle.state.lock()) Stop(*s);
}

bool RoutineScheduler::Ready(const RoutineState& state, int frameCount) const {
    // A routine that suspended in frame 7 is not considered before frame 8, so even
    // WaitForSeconds(0) lasts a frame.
    if (state.suspendedAtFrame >= frameCount) return false;
    const Routine::Wait& w = state.leaf.promise().wait;
    switch (w.kind) {
        case Routine::Wait::Kind::Frame:
            return true;
        case Routine::Wait::Kind::ScaledTime:
            return Time::time() + TIME_EPSILON >= w.wakeAt;
        case Routine::Wait::Kind::RealTime:
            return Time::realtimeSinceStartup() + TIME_EPSILON >= w.wakeAt;
        case Routine::Wait::Kind::Until:
            return !w.condition || w.condition();
        case Routine::Wait::Kind::While:
            return !w.condition || !w.condition();
    }
    return true;
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    state.leaf.resume();
    state.running = false;
    state.suspendedAtFrame = Time::frameCount();
    bool finished = state.top.done();
    // The error is copied out first, since the Stop below destroys the promise that holds it.
    std::exception_ptr error = finished ? state.top.handle.promise().error : nullptr;
    if (finished || state.stopped) Stop(state);
    if (error) std::rethrow_exception(error);
}

void RoutineScheduler::ResumeAll(int frameCount) {
    // Routines started during this phase wait for the next frame (Ready checks the frame they waited in).
    for (size_t i = 0; i < states.size(); ++i) {
        // A resumed routine may start another and make the vector reallocate, so the loop uses an
        // index and its own shared pointer.
        std::shared_ptr<RoutineState> s = states[i];
        if (s->stopped) continue;
        if (!s->owner || !s->owner->object) {
            Stop(*s);
            continue;
        }
        if (Ready(*s, frameCount)) Resume(*s);
    }
    states.erase(std::remove_if(states.begin(), states.end(), [](auto& s) { return s->stopped; }),
                 states.end());
}

}  // namespace engine
