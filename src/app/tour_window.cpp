#include "app/tour_window.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "backends/sdl/sdl_platform.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/text_metrics.h"
#include "scenes/game_start.h"
#include "sim/screenshot_tour.h"

namespace game {

namespace {

// The shots of one screen shape, in a window of that shape; returns how many pictures failed.
int PlayShape(engine::Engine& engine, const StartOptions& start, const ScreenshotTour::Shape& shape,
              const std::filesystem::path& dir) {
    backends::sdl::WindowSettings settings;
    settings.width = shape.width;
    settings.height = shape.height;
    settings.vsync = false;
    auto window = backends::sdl::SdlWindow::Open(settings);
    if (!window) return static_cast<int>(ScreenshotTour::Shots().size());
    engine::Platform::Install(std::make_unique<backends::sdl::SdlPlatform>(*window));
    backends::sdl::SdlRenderer renderer(window->renderer());
    // Text is laid out by the font the pictures are drawn with, as in the game's window.
    engine::TextMetrics::Install([&renderer](std::string_view line, float size, int font) {
        return renderer.LineWidth(line, size, font);
    });
    engine::RenderSystem renderSystem;
    int failed = 0;
    for (const ScreenshotTour::Shot& shot : ScreenshotTour::Shots()) {
        // Only the picture's frame is drawn: the frames before it only play the game.
        auto draw = [&] {
            renderer.Draw(renderSystem.Build(), window->pixelWidth(), window->pixelHeight(),
                          backends::sdl::ToColor(engine::Camera::MainBackground()));
        };
        bool shown = ScreenshotTour::Play(engine, start, shot, [&] { engine.render = draw; });
        engine.render = nullptr;
        const std::string path = (dir / ScreenshotTour::FileName(shot, shape)).string();
        if (!shown || !renderer.SaveScreenshot(path)) ++failed;
    }
    engine::TextMetrics::Install(nullptr);
    engine::Platform::Install(nullptr);
    return failed;
}

}  // namespace

int RunScreenshotTour(engine::Engine& engine, const StartOptions& start, const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "screenshots: cannot make %s (%s)\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    int failed = 0;
    for (const ScreenshotTour::Shape& shape : ScreenshotTour::Shapes())
        failed += PlayShape(engine, start, shape, dir);
    SDL_Quit();
    return failed == 0 ? 0 : 1;
}

}  // namespace game
