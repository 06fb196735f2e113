#pragma once

#include <functional>

#include "engine/audio/audio_mixer.h"
#include "engine/object/scene_manager.h"
#include "engine/physics/physics_world.h"
#include "engine/render/frame_drawing.h"
#include "engine/time/main_thread_queue.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// The running engine: clock, scenes and the frame loop. One exists at a time (the game, a simulator run
// or a test). While it lives its members are their subsystems' Current() (see EngineSubsystem), which the
// static facades such as Time and SceneManager read.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame of `dt` real seconds: audio clock -> work posted from other threads -> Start -> Update ->
    // routines -> tweens -> physics -> LateUpdate -> deferred destruction -> render (when set) -> scene
    // switch.
    void Step(float dt);
    // Steps `frames` frames of `dt` each.
    void Run(int frames, float dt = 1.0f / 60.0f);

    // Tells every component of every loaded scene that the app was paused/resumed or lost/got focus. While
    // paused game time stands still (real time runs on).
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);

    TimeState time;
    MainThreadQueue mainThread;  // results of work done off the main thread
    RoutineScheduler routines;
    TweenManager tweens;
    PhysicsWorld physics;
    AudioMixer audio;  // headless until a backend attaches a device
    SceneManager sceneManager;
    // The window's drawing of the frame, called at the end of every Step; empty when headless, so runs
    // without a window never build a draw list.
    std::function<void()> render;
    // Whether any frame of this engine is ever drawn (false in the simulator).
    FrameDrawing drawing;

private:
    // Makes `engine`'s members the current subsystems; null clears them.
    static void InstallSubsystems(Engine* engine);
};

}  // namespace engine
