/*
 * Owns the process's one running engine, publishes its subsystems and drives them frame by frame.
 * Construction registers the engine and its subsystems before scenes start, and destruction undoes
 * this in reverse. Step fixes the order in which clock, audio, queued work, scenes, routines,
 * tweens and physics advance; Run repeats it with a constant dt.
 */
#include "engine/engine.h"

#include <cstdio>
#include <cstdlib>

#include "engine/input/input.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine() {
    if (current) {
        std::fprintf(stderr, "engine: a second Engine was created while one is running\n");
        std::abort();
    }
    current = this;
    // Comes before Initialize so that whatever runs there can already look up a subsystem.
    InstallSubsystems(this);
    sceneManager.Initialize();
}

Engine::~Engine() {
    // Scenes shut down first, while the subsystem pointers are still set.
    sceneManager.Shutdown();
    InstallSubsystems(nullptr);
    current = nullptr;
}

void Engine::InstallSubsystems(Engine* engine) {
    EngineSubsystem<TimeState>::current = engine ? &engine->time : nullptr;
    EngineSubsystem<RoutineScheduler>::current = engine ? &engine->routines : nullptr;
    EngineSubsystem<TweenManager>::current = engine ? &engine->tweens : nullptr;
    EngineSubsystem<PhysicsWorld>::current = engine ? &engine->physics : nullptr;
    EngineSubsystem<AudioMixer>::current = engine ? &engine->audio : nullptr;
    EngineSubsystem<SceneManager>::current = engine ? &engine->sceneManager : nullptr;
    EngineSubsystem<MainThreadQueue>::current = engine ? &engine->mainThread : nullptr;
    EngineSubsystem<FrameDrawing>::current = engine ? &engine->drawing : nullptr;
}

Engine& Engine::Current() {
    if (!current) AbortWithoutEngine();
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::Step(float dt) {
    Input::BeginFrame();
    // Must precede the steps below, which read this frame's deltas and frame count.
    time.Advance(dt);
    // Refreshes the playback snapshot before scene callbacks can ask for it.
    audio.Update(time.unscaledDeltaTime);
    mainThread.RunPending();
    sceneManager.ForEachScene([](Scene& s) { s.RunStart(); });
    sceneManager.ForEachScene([](Scene& s) { s.RunUpdate(); });
    routines.ResumeAll(time.frameCount);
    tweens.Advance(time.deltaTime, time.unscaledDeltaTime);
    physics.Step(time.deltaTime);
    sceneManager.ForEachScene([](Scene& s) { s.RunLateUpdate(); });
    sceneManager.ForEachScene([](Scene& s) { s.FlushDestroyed(); });
    if (render) render();
    // Kept last so that a pending load does not swap scenes between the steps above.
    sceneManager.ApplyPendingLoad();
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

// An app that is away does not play on: game time stands still until it comes back.
void Engine::ApplicationPause(bool paused) {
    // Set before the broadcast, so callbacks already see the new state.
    time.away = paused;
    sceneManager.ForEachScene([paused](Scene& s) { s.BroadcastApplicationPause(paused); });
}

void Engine::ApplicationFocus(bool focused) {
    sceneManager.ForEachScene([focused](Scene& s) { s.BroadcastApplicationFocus(focused); });
}

}  // namespace engine
