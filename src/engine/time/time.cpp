#include "engine/time/time.h"

#include <cmath>

#include "engine/engine.h"

namespace engine {

void TimeState::Advance(float dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    if (dt > maximumDeltaTime) dt = maximumDeltaTime;
    ++frameCount;
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;
    time += deltaTime;
    unscaledTime += dt;
    realtimeSinceStartup += dt;
}

float Time::deltaTime() { return Engine::Current().time.deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().time.unscaledDeltaTime; }
float Time::timeScale() { return Engine::Current().time.timeScale; }
void Time::SetTimeScale(float value) {
    Engine::Current().time.timeScale = std::isfinite(value) && value > 0 ? value : 0;
}
double Time::time() { return Engine::Current().time.time; }
double Time::unscaledTime() { return Engine::Current().time.unscaledTime; }
double Time::realtimeSinceStartup() { return Engine::Current().time.realtimeSinceStartup; }
int Time::frameCount() { return Engine::Current().time.frameCount; }

}  // namespace engine
