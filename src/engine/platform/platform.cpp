/*
 * Routes device queries to one replaceable backend and keeps the game's own settings beside it in
 * a single State. Because the settings live outside the backend, they survive Install, which
 * replays the sleep timeout and text-input state to the newcomer. The offline flag overrides the
 * backend's network answer without changing it.
 */
#include "engine/platform/platform.h"

#include "engine/platform/headless_platform.h"

namespace engine {

struct Platform::State {
    std::unique_ptr<PlatformBackend> backend = std::make_unique<HeadlessPlatform>();
    int sleepTimeout = SYSTEM_SETTING;
    int targetFrameRate = DEFAULT_FRAME_RATE;
    bool quitRequested = false;
    bool offline = false;
    bool textInput = false;
};

Platform::State& Platform::state() {
    // Built on first use, already holding a headless backend, so every call works before Install.
    static State s;
    return s;
}

int Platform::screenWidth() { return backend().ScreenWidth(); }
int Platform::screenHeight() { return backend().ScreenHeight(); }
int Platform::refreshRate() { return backend().RefreshRate(); }

int Platform::sleepTimeout() { return state().sleepTimeout; }

void Platform::SetSleepTimeout(int timeout) {
    state().sleepTimeout = timeout;
    backend().ApplySleepTimeout(timeout);
}

int Platform::targetFrameRate() { return state().targetFrameRate; }

void Platform::SetTargetFrameRate(int framesPerSecond) {
    // Both 0 and -5 are stored as -1, so readers meet either a positive rate or
    // DEFAULT_FRAME_RATE.
    state().targetFrameRate = framesPerSecond >= 1 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

NetworkReachability Platform::internetReachability() {
    return state().offline ? NetworkReachability::NotReachable : backend().Reachability();
}

void Platform::SetOffline(bool offline) { state().offline = offline; }
bool Platform::offline() { return state().offline; }
std::string Platform::regionEnglishName() { return backend().RegionEnglishName(); }

std::chrono::system_clock::time_point Platform::Now() { return backend().Now(); }

std::tm Platform::LocalNow() {
    std::time_t seconds = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    // localtime_r fills the caller's own tm, unlike localtime, whose shared result a later call
    // may overwrite.
    localtime_r(&seconds, &local);
    return local;
}

void Platform::StartTextInput() {
    if (state().textInput) return;
    state().textInput = true;
    backend().StartTextInput();
}

void Platform::StopTextInput() {
    if (!state().textInput) return;
    state().textInput = false;
    backend().StopTextInput();
}

bool Platform::textInputActive() { return state().textInput; }

std::string Platform::clipboardText() { return backend().ClipboardText(); }

void Platform::SetClipboardText(const std::string& text) { backend().SetClipboardText(text); }

void Platform::Quit() { state().quitRequested = true; }
bool Platform::quitRequested() { return state().quitRequested; }

void Platform::Install(std::unique_ptr<PlatformBackend> backend) {
    // The previous backend is destroyed here, so a reference taken earlier from backend() must not
    // be used afterwards.
    state().backend = backend ? std::move(backend) : std::make_unique<HeadlessPlatform>();
    state().backend->ApplySleepTimeout(state().sleepTimeout);
    // The new backend is told directly in both cases: Platform::StartTextInput and StopTextInput
    // would return early, since the recorded state has not changed.
    if (state().textInput)
        state().backend->StartTextInput();
    else
        state().backend->StopTextInput();
}

PlatformBackend& Platform::backend() { return *state().backend; }

// Also destroys the installed backend and forgets a quit request and the offline flag.
void Platform::Reset() { state() = State(); }

}  // namespace engine
