#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

class GameObject;
class TweenCore;

// A weak handle to a tween, returned by every Tween call. It never keeps a tween alive: once the tween has
// ended (completed, killed, or its link destroyed) every call is a no-op and the queries read false, so a
// handle may be kept and used freely. Setters return the handle for chaining:
// `Tween::Move(t, to, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(...)`.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> tween) : core(std::move(tween)) {}

    // Shapes the progress (OutQuad by default, Linear for a sequence). Allowed at any time.
    TweenHandle& SetEase(Ease ease);
    // Waits `seconds` of the tween's clock first; start values are read when the wait is over.
    // Warning: ignored (one stderr line) once the tween has begun moving or sits in a sequence.
    TweenHandle& SetDelay(float seconds);
    // Plays `count` passes, -1 for ever; Restart jumps back to the start, Yoyo plays back the way it came.
    // Warning: ignored like SetDelay once the tween has begun moving or sits in a sequence.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // With `unscaled` the tween runs on real time (Time::unscaledDeltaTime): it moves while timeScale is 0.
    // A tween inside a sequence follows its sequence's clock.
    TweenHandle& SetUpdate(bool unscaled);
    // Ties the tween to `target`: once it is destroyed the tween is killed (OnKill runs, OnComplete does not)
    // and never touches anything again. An inactive target does not stop the tween.
    TweenHandle& SetLink(GameObject& target);
    // Called after each step that moved the tween, the last one included.
    TweenHandle& OnUpdate(std::function<void()> callback);
    // Called once when the tween reaches its end, before it ends; never when it is killed. A tween inside a
    // sequence calls it each time the sequence plays it through.
    TweenHandle& OnComplete(std::function<void()> callback);
    // Called once when the tween ends for any reason.
    // Warning: the linked object may already be destroyed here; reach it only through a Ref.
    TweenHandle& OnKill(std::function<void()> callback);

    // Ends the tween where it stands; with `complete` it jumps to the end and calls OnComplete first.
    // Safe from any callback, its own included. Ignored for a tween inside a sequence: kill the sequence.
    void Kill(bool complete = false);
    // Jumps to the end value, calls OnComplete and ends the tween. An endless tween ends its current pass
    // (a Yoyo pass on its way back ends on the start value).
    void Complete();
    // Freezes the tween where it stands (its delay too) until Play. Ignored inside a sequence.
    void Pause();
    void Play();
    // The tween exists and has not ended; paused and delayed tweens are active.
    bool IsActive() const;
    // Active and not paused; a tween inside a sequence plays when its sequence does.
    bool IsPlaying() const;

private:
    friend class Sequence;

    template <class F>
    TweenHandle& With(F&& f);

    std::weak_ptr<TweenCore> core;
};

}  // namespace engine
