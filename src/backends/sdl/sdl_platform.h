#pragma once

#include <SDL.h>

#include "engine/platform/headless_platform.h"
#include "engine/platform/platform_backend.h"

namespace backends::sdl {

class SdlWindow;

// The platform as the window sees it: the window's drawable area as the screen, the display's refresh
// rate, the screen saver held off on request, the network from the machine's interfaces; the region
// (from the environment) and the clock as in headless runs.
class SdlPlatform : public engine::PlatformBackend {
public:
    // `window` must outlive this backend (uninstall it first).
    explicit SdlPlatform(const SdlWindow& window) : window(window) {}

    int ScreenWidth() const override;
    int ScreenHeight() const override;
    int RefreshRate() const override;
    // Reachable while some interface other than loopback is up with an address. The interfaces are read
    // at most once a second: the match asks every frame.
    engine::NetworkReachability Reachability() const override;
    std::string RegionEnglishName() const override { return environment.RegionEnglishName(); }
    std::chrono::system_clock::time_point Now() const override { return environment.Now(); }
    void ApplySleepTimeout(int timeout) override;
    void StartTextInput() override { SDL_StartTextInput(); }
    void StopTextInput() override { SDL_StopTextInput(); }
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;

private:
    static engine::NetworkReachability ReadInterfaces();

    const SdlWindow& window;
    engine::HeadlessPlatform environment;
    mutable engine::NetworkReachability reachability = engine::NetworkReachability::NotReachable;
    mutable Uint64 reachabilityReadAt = 0;  // SDL ticks; 0: never read
};

}  // namespace backends::sdl
