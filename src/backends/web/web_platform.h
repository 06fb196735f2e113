#pragma once

#include "engine/platform/platform_backend.h"

namespace backends::web {

class WebCanvas;

// The device as the page sees it: the canvas's drawing buffer for the screen, the browser's online flag for
// the network, the browser's language for the region, a screen wake lock while the game keeps the screen
// on, a hidden text field (a phone's keyboard) while a text field is edited, and the clipboard.
class WebPlatform : public engine::PlatformBackend {
public:
    // Browsers do not tell the display's rate; animation frames come at the display's pace, 60 Hz on
    // most phones.
    static constexpr int REFRESH_RATE = 60;

    explicit WebPlatform(const WebCanvas& canvas) : canvas(canvas) {}

    int ScreenWidth() const override;
    int ScreenHeight() const override;
    int RefreshRate() const override { return REFRESH_RATE; }
    engine::NetworkReachability Reachability() const override;
    std::string RegionEnglishName() const override;
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
    void ApplySleepTimeout(int timeout) override;
    void StartTextInput() override;
    void StopTextInput() override;
    // Reading the system clipboard at will needs the player's permission in a browser: the game reads the
    // text of the player's last paste (heard once a text field has been edited), or what it copied itself.
    // A copy also goes to the system clipboard.
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;

private:
    const WebCanvas& canvas;
};

}  // namespace backends::web
