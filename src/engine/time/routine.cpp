/*
 * Links nested routines into a chain and records what the innermost one waits for. Awaiting a
 * child makes it the root state's leaf and passes control straight into it; when it ends, its
 * parent becomes the leaf again and continues at once. The timed and conditional waits just fill
 * in the promise's Wait, which the scheduler checks before resuming.
 */
#include "engine/time/routine.h"

#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (p.parent) {
        if (p.root) p.root->leaf = p.parent;
        return p.parent;
    }
    // An outermost routine has no parent, so the no-op handle gives control back to whoever
    // resumed it.
    return coro::noop_coroutine();
}

coro::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& p = child.promise();
    p.parent = parent;
    // Copying the root down at each await lets a grandchild update the same leaf.
    p.root = parent.promise().root;
    if (p.root) p.root->leaf = child;
    return child;
}

void Routine::ChildAwaiter::await_resume() const {
    // A child's exception surfaces at the parent's co_await, where the parent can catch it.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool Coroutine::running() const {
    auto s = state.lock();
    return s && !s->stopped;
}

namespace {
void SetWait(Routine::Handle h, Routine::Wait wait) { h.promise().wait = std::move(wait); }
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, {Routine::Wait::Kind::ScaledTime, Time::time() + seconds, {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    SetWait(h, {Routine::Wait::Kind::RealTime, Time::realtimeSinceStartup() + seconds, {}});
}

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, {Routine::Wait::Kind::Frame, 0, {}}); }

void WaitUntil::await_suspend(Routine::Handle h) {
    SetWait(h, {Routine::Wait::Kind::Until, 0, std::move(condition)});
}

void WaitWhile::await_suspend(Routine::Handle h) {
    SetWait(h, {Routine::Wait::Kind::While, 0, std::move(condition)});
}

}  // namespace engine
