#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backends/sdl/sdl_platform.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "support/engine_fixture.h"

namespace test {

struct Rgb {
    int r, g, b;
};

// Opens a real window (under `xvfb-run -a` in `make test`) and draws every frame through the whole path:
// render system, draw list, SDL geometry and the glyph atlas. SDL finds the display through $DISPLAY by
// itself; without one the test is skipped, not failed.
class WindowTest : public EngineTest {
protected:
    WindowTest(int width, int height, SDL_Color background)
        : width(width), height(height), background(background) {}

    void SetUp() override {
        backends::sdl::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.vsync = false;
        window = backends::sdl::SdlWindow::Open(settings);
        if (!window) GTEST_SKIP() << "no display to open a window on (run under xvfb-run -a)";
        engine::Platform::Install(std::make_unique<backends::sdl::SdlPlatform>(*window));
        renderer = std::make_unique<backends::sdl::SdlRenderer>(window->renderer());
        eng->render = [this] {
            renderer->Draw(system.Build(), window->pixelWidth(), window->pixelHeight(), background);
        };
    }
    void TearDown() override {
        eng->render = nullptr;
        engine::Platform::Install(nullptr);
        renderer.reset();
        window.reset();
        SDL_Quit();
    }

    // The last frame drawn, row by row from the top.
    std::vector<Rgb> Pixels() const {
        std::vector<Rgb> out;
        for (Uint32 p : renderer->ReadPixels())
            out.push_back({static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                           static_cast<int>(p & 0xFF)});
        return out;
    }

    int width;
    int height;
    SDL_Color background;
    std::unique_ptr<backends::sdl::SdlWindow> window;
    std::unique_ptr<backends::sdl::SdlRenderer> renderer;
    engine::RenderSystem system;
};

}  // namespace test
