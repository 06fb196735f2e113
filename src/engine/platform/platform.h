#pragma once

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "engine/platform/platform_backend.h"

namespace engine {

// The device as the game sees it: screen, refresh rate, screen sleep, network, region, local time,
// frame-rate wish and quitting. Answers come from the installed backend (headless until the windowed
// one is installed); the settings the game makes are kept here for the frame loop to read.
class Platform {
public:
    // Sleep timeouts: keep the screen on, or leave it to the system (the initial value). A positive
    // value is a number of idle seconds, passed on to the backend as it is.
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SETTING = -2;
    // Target frame rate meaning "as fast as the display presents" (the initial value).
    static constexpr int DEFAULT_FRAME_RATE = -1;

    static int screenWidth();
    static int screenHeight();
    static int refreshRate();

    static int sleepTimeout();
    // Stores the timeout and hands it to the backend.
    static void SetSleepTimeout(int timeout);

    static int targetFrameRate();
    // Frames per second the frame loop aims for; values below 1 mean DEFAULT_FRAME_RATE.
    static void SetTargetFrameRate(int framesPerSecond);

    // The backend's answer, or NotReachable while the game is set offline.
    static NetworkReachability internetReachability();
    // Some network is reachable.
    static bool online() { return internetReachability() != NetworkReachability::NotReachable; }
    // Offline: the game behaves as a device without any network (the --offline flag).
    static void SetOffline(bool offline);
    static bool offline();
    // The English name of the device's region, spelled as the content names regions.
    static std::string regionEnglishName();

    // The current wall-clock time, and the same moment as a local calendar date and time.
    static std::chrono::system_clock::time_point Now();
    static std::tm LocalNow();

    // Typed text reaches the game (an input field is being edited) until StopTextInput; both are passed on
    // to the backend only when they change the state.
    static void StartTextInput();
    static void StopTextInput();
    static bool textInputActive();
    // The system clipboard's text, as the system gives it (check it before use), and writing it.
    static std::string clipboardText();
    static void SetClipboardText(const std::string& text);

    // Asks the frame loop to end after the current frame; it cannot be withdrawn.
    static void Quit();
    static bool quitRequested();

    // Replaces the backend (null means headless) and hands it the current sleep timeout.
    static void Install(std::unique_ptr<PlatformBackend> backend);
    static PlatformBackend& backend();
    // A fresh headless backend and the initial settings, for tests.
    static void Reset();

private:
    struct State;
    static State& state();
};

}  // namespace engine
