/*
 * Advances the clocks by one cleaned step per frame, unscaled for the real-time clocks and scaled,
 * or zero while suspended or away, for game time.
 */
#include "engine/time/time.h"

#include <cmath>

namespace engine {

void TimeState::Advance(float dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // With a maximum of 0.1, a 2 s step moves even realtimeSinceStartup by just 0.1.
    if (dt > maximumDeltaTime) dt = maximumDeltaTime;
    ++frameCount;
    unscaledDeltaTime = dt;
    deltaTime = suspended || away ? 0 : dt * timeScale;
    time += deltaTime;
    unscaledTime += dt;
    realtimeSinceStartup += dt;
}

float Time::deltaTime() { return TimeState::Current().deltaTime; }
float Time::unscaledDeltaTime() { return TimeState::Current().unscaledDeltaTime; }
float Time::timeScale() { return TimeState::Current().timeScale; }
void Time::SetTimeScale(float value) {
    // NaN, infinite and negative scales all become 0, which holds scaled time still.
    TimeState::Current().timeScale = std::isfinite(value) && value > 0 ? value : 0;
}
void Time::SetSuspended(bool suspended) { TimeState::Current().suspended = suspended; }
bool Time::suspended() { return TimeState::Current().suspended; }
double Time::time() { return TimeState::Current().time; }
double Time::unscaledTime() { return TimeState::Current().unscaledTime; }
double Time::realtimeSinceStartup() { return TimeState::Current().realtimeSinceStartup; }
int Time::frameCount() { return TimeState::Current().frameCount; }

}  // namespace engine
