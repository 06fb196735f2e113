#pragma once

#include <functional>

#include "engine/platform/platform_backend.h"

namespace engine {

// The platform of runs without a window (tests, the simulator): a fixed screen, a network that is there
// unless a test takes it away, the region of the environment and the system clock, each settable.
class HeadlessPlatform : public PlatformBackend {
public:
    static constexpr int DEFAULT_WIDTH = 1920;
    static constexpr int DEFAULT_HEIGHT = 1080;
    static constexpr int DEFAULT_REFRESH_RATE = 60;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    int RefreshRate() const override { return refreshRate; }
    NetworkReachability Reachability() const override { return reachability; }
    // The name set with SetRegion, else $REEFBLADE_REGION, else the territory of the locale ($LC_ALL,
    // else $LANG), else RegionNames::DEFAULT_REGION.
    std::string RegionEnglishName() const override;
    std::chrono::system_clock::time_point Now() const override;
    // There is no display to keep awake.
    void ApplySleepTimeout(int) override {}
    // Text input only records whether it is on; the clipboard is a string of this backend.
    void StartTextInput() override { textInput = true; }
    void StopTextInput() override { textInput = false; }
    std::string ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    bool textInputActive() const { return textInput; }

    // Values below 1 become 1, so screen ratios never divide by zero.
    void SetScreenSize(int screenWidth, int screenHeight);
    void SetRefreshRate(int hz);
    void SetReachability(NetworkReachability value) { reachability = value; }
    // Reports this region name; an empty name returns to the environment's.
    void SetRegion(std::string englishName) { region = std::move(englishName); }
    // Now() reads this clock; an empty one returns to the system clock.
    void SetClock(Clock value) { clock = std::move(value); }

private:
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    int refreshRate = DEFAULT_REFRESH_RATE;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string region;
    Clock clock;
    bool textInput = false;
    std::string clipboard;
};

}  // namespace engine
