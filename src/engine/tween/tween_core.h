#pragma once

#include <functional>

#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

class GameObject;

// The timeline every tween and sequence shares: an optional delay, then `loops` passes of one duration
// shaped by an ease, callbacks, a pause flag and an optional link to a GameObject. The TweenManager owns
// top-level tweens and moves them once per frame; a sequence owns and moves the tweens nested in it.
// Game code reaches a tween only through a TweenHandle; this is the engine side.
class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void SetEase(Ease value) { ease = value; }
    // Delay and loops reshape the timeline, so they are refused (one stderr line) unless the tween is fresh.
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetUnscaled(bool value) { unscaled = value; }
    void SetLink(GameObject& target);
    void SetOnUpdate(std::function<void()> f) { onUpdate = std::move(f); }
    void SetOnComplete(std::function<void()> f) { onComplete = std::move(f); }
    void SetOnKill(std::function<void()> f) { onKill = std::move(f); }

    // Player controls; all are ignored for a tween nested in a sequence, which its sequence drives.
    void Kill(bool complete);
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const { return !killed; }
    bool IsPlaying() const;
    bool IsNested() const { return parent != nullptr; }
    bool IsLinkedTo(const GameObject& target) const { return linked && link == &target; }
    // Neither moved, started, nested nor killed: only such a tween may be re-timed or put in a sequence.
    bool IsFresh() const { return !killed && !parent && !started && position == 0; }

    // The manager's frame step: kills the tween when its link is gone, else moves it by its clock's dt.
    void Tick(float deltaTime, float unscaledDeltaTime);
    // Moves to `seconds` since the tween began (delay included), rendering and calling back on the way.
    // A negative time puts a started tween back at its start and leaves an unstarted one untouched (its
    // sequence has rewound past it, or not reached it yet).
    void GotoTime(double seconds);
    // Ends the tween at once: OnKill runs, OnComplete does not. Safe to call more than once.
    void Terminate();
    // Puts the tween under a sequence, which owns it from now on.
    void Nest(const TweenCore& sequence) { parent = &sequence; }

    // One pass, without delay or loops.
    double Duration() const { return duration; }
    // Delay and every pass; an endless tween counts one pass (how a sequence lays it out).
    double LayoutLength() const;

protected:
    // Reads the start values; called once, when the delay has run out.
    virtual void Startup() {}
    // Shows the tween at `eased` progress of its current pass (0 start, 1 end, beyond for overshoot).
    virtual void Render(float eased) = 0;
    // A Restart loop begins again; the previous pass has just been rendered at its end.
    virtual void Rewind() {}
    // The tween is being killed (before its OnKill).
    virtual void OnTerminate() {}

    void SetDuration(double seconds) { duration = seconds; }
    // Runs a callback so that it may replace itself or kill its tween while it runs.
    static void Invoke(std::function<void()>& callback);
    // Non-finite and negative times become 0.
    static double Seconds(double value);
    static void Warn(const char* message);

private:
    struct Place {
        long long loop;
        double local;
    };

    double TotalLength() const;
    Place Locate(double played, bool atEnd) const;
    void PlayLoops(double from, double to, bool atEnd);
    void RenderLoop(long long loop, double local);
    void RewindToStart();
    bool LinkLost() const { return linked && !link; }

    double delay = 0;
    double duration = 0;
    double position = 0;  // seconds since the tween began, delay included; negative: before it, in a sequence
    int loops = 1;        // negative: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool killed = false;
    bool linked = false;
    Ref<GameObject> link;
    const TweenCore* parent = nullptr;  // the owning sequence outlives its nested tweens
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

}  // namespace engine
