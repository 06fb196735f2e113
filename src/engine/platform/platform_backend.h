#pragma once

#include <chrono>
#include <string>

#include "engine/platform/network_reachability.h"

namespace engine {

// What the device tells the game about itself. The headless backend answers from settings and the
// environment; the windowed backend from the window system. Called on the main thread only.
class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    // Size of the game's screen (the window's drawable area) in pixels; both at least 1.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // Refresh rate of the display in Hz; at least 1.
    virtual int RefreshRate() const = 0;
    virtual NetworkReachability Reachability() const = 0;
    // The English name of the device's region ("Vietnam", "United States").
    virtual std::string RegionEnglishName() const = 0;
    // The current wall-clock time.
    virtual std::chrono::system_clock::time_point Now() const = 0;
    // Keeps the display awake (Platform::NEVER_SLEEP) or returns it to the system's screen saver.
    virtual void ApplySleepTimeout(int timeout) = 0;
    // Typed text starts reaching the game as text (and a phone shows its keyboard), until StopTextInput.
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
    // The system clipboard's text (UTF-8 as the system gives it, maybe malformed); empty when it holds none.
    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace engine
