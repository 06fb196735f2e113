/*
 * Forwards each building call from a light handle to the SequenceTween behind it, where the
 * timeline rules are kept. If that tween is gone the call does nothing, yet still returns the
 * handle, so a chain of calls goes on.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/sequence_tween.h"

namespace engine {

template <class F>
Sequence& Sequence::Build(F&& f) {
    // Only Tween::NewSequence makes Sequence handles, so the tween behind one is a SequenceTween.
    if (auto tween = core.lock()) f(static_cast<SequenceTween&>(*tween));
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // An expired tween handle locks to null, which SequenceTween refuses with a warning.
    return Build([&](SequenceTween& s) { s.Append(tween.core.lock()); });
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    return Build([&](SequenceTween& s) { s.Join(tween.core.lock()); });
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
    return Build([&](SequenceTween& s) { s.Insert(seconds, tween.core.lock()); });
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    return Build([&](SequenceTween& s) { s.Prepend(tween.core.lock()); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Build([&](SequenceTween& s) { s.AppendInterval(seconds); });
}

Sequence& Sequence::PrependInterval(float seconds) {
    return Build([&](SequenceTween& s) { s.PrependInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Capturing by reference is enough, since Build runs the lambda before it returns; the
    // callback is moved out only if the sequence still exists.
    return Build([&](SequenceTween& s) { s.AppendCallback(std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    return Build([&](SequenceTween& s) { s.InsertCallback(seconds, std::move(callback)); });
}

}  // namespace engine
