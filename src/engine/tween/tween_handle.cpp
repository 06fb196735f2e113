/*
 * Passes calls on a handle to the tween it points at, and does nothing when that tween no longer
 * exists. Setters and controls go through With, which locks the weak pointer for one call;
 * IsActive and IsPlaying lock it themselves.
 */
#include "engine/tween/tween_handle.h"

#include "engine/tween/tween_core.h"

namespace engine {

// The locked pointer holds the tween until `f` returns, so callbacks run by Kill or Complete can't
// free it midway.
template <class F>
TweenHandle& TweenHandle::With(F&& f) {
    if (auto tween = core.lock()) f(*tween);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return With([&](TweenCore& t) { t.SetEase(ease); });
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    return With([&](TweenCore& t) { t.SetDelay(seconds); });
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    return With([&](TweenCore& t) { t.SetLoops(count, type); });
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    return With([&](TweenCore& t) { t.SetUnscaled(unscaled); });
}

TweenHandle& TweenHandle::SetLink(GameObject& target) {
    return With([&](TweenCore& t) { t.SetLink(target); });
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    // Moving out of the captured parameter is fine because With runs the lambda at most once.
    return With([&](TweenCore& t) { t.SetOnUpdate(std::move(callback)); });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    return With([&](TweenCore& t) { t.SetOnComplete(std::move(callback)); });
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    return With([&](TweenCore& t) { t.SetOnKill(std::move(callback)); });
}

void TweenHandle::Kill(bool complete) {
    With([&](TweenCore& t) { t.Kill(complete); });
}

void TweenHandle::Complete() {
    With([](TweenCore& t) { t.Complete(); });
}

void TweenHandle::Pause() {
    With([](TweenCore& t) { t.Pause(); });
}

void TweenHandle::Play() {
    With([](TweenCore& t) { t.Play(); });
}

bool TweenHandle::IsActive() const {
    auto tween = core.lock();
    // Both tests are needed: a killed tween stays in the manager's list until the phase ends, so
    // the lock can still succeed.
    return tween && tween->IsActive();
}

bool TweenHandle::IsPlaying() const {
    auto tween = core.lock();
    return tween && tween->IsPlaying();
}

}  // namespace engine
