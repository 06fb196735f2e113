#pragma once

#include "engine/engine_subsystem.h"

namespace engine {

// The clock of the running engine. Scaled values follow timeScale; unscaled and real-time ones do not.
// Times are doubles so that long sessions keep whole-frame accuracy.
struct TimeState : EngineSubsystem<TimeState> {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    int frameCount = 0;
    // While true (a full-screen ad has the screen, as when the app is away) game time stands still whatever
    // the time scale; real time runs on.
    bool suspended = false;
    // While true (the app is away: its window minimised or hidden) game time stands still too; kept apart
    // from `suspended` so an ad closing meanwhile cannot restart the game behind the player's back.
    bool away = false;
    // Frame times above this are clamped (a debugger pause or a minimised window).
    float maximumDeltaTime = 0.1f;

    // Starts a frame of `dt` real seconds; NaN, negative and huge steps are made safe.
    void Advance(float dt);
};

// Static access to the running engine's clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Sets the game speed; negative or NaN values become 0.
    static void SetTimeScale(float value);
    // Stops (or restarts) game time without touching the time scale the game set.
    static void SetSuspended(bool suspended);
    static bool suspended();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static int frameCount();
};

}  // namespace engine
