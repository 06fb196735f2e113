#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/object/game_object.h"

namespace engine {

namespace {
// Ends within a hundredth of a millisecond of their time count as reached, so 60 steps of 1/60 s make
// exactly one second whatever the rounding of the steps.
constexpr double TIME_EPSILON = 1e-5;
// A very short loop under a long frame is not replayed pass by pass beyond this many passes.
constexpr long long MAX_CATCH_UP_LOOPS = 1000;
}  // namespace

void TweenCore::SetDelay(float seconds) {
    if (killed) return;
    if (!IsFresh()) return Warn("SetDelay ignored: the tween has already started or sits in a sequence");
    delay = Seconds(seconds);
}

void TweenCore::SetLoops(int count, LoopType type) {
    if (killed) return;
    if (!IsFresh()) return Warn("SetLoops ignored: the tween has already started or sits in a sequence");
    loops = count < 0 ? -1 : std::max(count, 1);
    loopType = type;
}

void TweenCore::SetLink(GameObject& target) {
    link = target;
    linked = true;
}

void TweenCore::Kill(bool complete) {
    if (killed || parent) return;
    if (complete)
        Complete();
    else
        Terminate();
}

void TweenCore::Complete() {
    if (killed || parent) return;
    if (loops < 0 && duration > 0) {  // an endless tween finishes the pass it is in
        long long current = Locate(std::max(position - delay, 0.0), false).loop;
        loops = static_cast<int>(std::min<long long>(current + 1, std::numeric_limits<int>::max()));
    }
    GotoTime(TotalLength());
}

void TweenCore::Pause() {
    if (!parent) paused = true;
}

void TweenCore::Play() {
    if (!parent) paused = false;
}

bool TweenCore::IsPlaying() const {
    if (killed) return false;
    return parent ? parent->IsPlaying() : !paused;
}

void TweenCore::Tick(float deltaTime, float unscaledDeltaTime) {
    if (killed || parent) return;
    if (LinkLost()) return Terminate();
    if (!paused) GotoTime(position + (unscaled ? unscaledDeltaTime : deltaTime));
}

void TweenCore::GotoTime(double seconds) {
    if (killed) return;
    if (LinkLost()) return Terminate();
    if (seconds < 0) return RewindToStart();
    double total = TotalLength();
    double to = std::min(seconds, total);
    if (to + TIME_EPSILON >= total) to = total;
    double from = position;
    if (started && to == from) return;
    position = to;
    if (to + TIME_EPSILON < delay) {
        if (started) Render(0);  // rewound into its delay by its sequence
        return;
    }
    if (!started) {
        started = true;
        Startup();
        if (killed) return;
    }
    PlayLoops(std::max(from - delay, 0.0), std::max(to - delay, 0.0), to == total);
    if (killed) return;
    Invoke(onUpdate);
    // At the end now, and not before: a tween already standing there returned early above.
    if (killed || to < total) return;
    Invoke(onComplete);
    if (!parent) Terminate();
}

void TweenCore::RewindToStart() {
    if (!started || position < 0) return;
    position = -1;
    Render(0);
}

void TweenCore::Terminate() {
    if (killed) return;
    killed = true;
    OnTerminate();
    Invoke(onKill);
}

double TweenCore::LayoutLength() const { return delay + duration * std::max(loops, 1); }

double TweenCore::TotalLength() const {
    if (duration <= 0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

TweenCore::Place TweenCore::Locate(double played, bool atEnd) const {
    if (duration <= 0) return {0, 0};
    if (atEnd) return {loops - 1, duration};
    auto loop = static_cast<long long>(std::floor((played + TIME_EPSILON) / duration));
    if (loops > 0) loop = std::min<long long>(loop, loops - 1);
    return {loop, std::clamp(played - static_cast<double>(loop) * duration, 0.0, duration)};
}

void TweenCore::PlayLoops(double from, double to, bool atEnd) {
    Place target = Locate(to, atEnd);
    // In the first pass no pass can have ended since the last step.
    if (to > from && target.loop > 0) {
        // Passes ended since the last step are shown at their end first, so a sequence fires what lies on
        // the way and a Restart loop rewinds before the next pass.
        long long first = std::max(Locate(from, false).loop, target.loop - MAX_CATCH_UP_LOOPS);
        for (long long l = first; l < target.loop; ++l) {
            RenderLoop(l, duration);
            if (killed) return;
            if (loopType == LoopType::Restart) Rewind();
            if (killed) return;
        }
    }
    RenderLoop(target.loop, target.local);
}

void TweenCore::RenderLoop(long long loop, double local) {
    float linear = duration > 0 ? static_cast<float>(std::clamp(local / duration, 0.0, 1.0)) : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) linear = 1 - linear;
    Render(EaseValue(ease, linear));
}

void TweenCore::Invoke(std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> running = std::move(callback);
    callback = nullptr;
    running();
    if (!callback) callback = std::move(running);
}

double TweenCore::Seconds(double value) { return std::isfinite(value) && value > 0 ? value : 0; }

void TweenCore::Warn(const char* message) { std::fprintf(stderr, "tween: %s\n", message); }

}  // namespace engine
