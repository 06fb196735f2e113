#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween_handle.h"

namespace engine {

// A handle to a sequence (from Tween::NewSequence): a timeline of tweens, intervals and callbacks played
// as one tween, with its own ease (Linear by default), delay, loops, clock and callbacks. A tween placed
// in it leaves the manager and plays when the sequence's playhead reaches it; its handle stays valid but
// its player controls (Kill, Pause, ...) are ignored. Build it in the frame it is created.
// Warning: adding anything once the sequence has started is refused with one stderr line; so is a tween
// that has started, ended or sits in another sequence (it then plays on its own).
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenCore> sequence) : TweenHandle(std::move(sequence)) {}

    // Places `tween` at the current end, after everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // Places `tween` at the start time of the last item added (tween, interval or callback): they play
    // together.
    Sequence& Join(const TweenHandle& tween);
    // Places `tween` at `seconds` from the sequence's start, over whatever else plays then.
    Sequence& Insert(float seconds, const TweenHandle& tween);
    // Places `tween` at the start and pushes everything added so far later by its length.
    Sequence& Prepend(const TweenHandle& tween);
    // Adds `seconds` of waiting at the end / at the start.
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // Calls `callback` when the playhead passes the current end / `seconds`, moving forward (each pass of
    // a looping sequence; not on the way back of a Yoyo loop).
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    template <class F>
    Sequence& Build(F&& f);
};

}  // namespace engine
