#include "app/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_input.h"
#include "backends/sdl/sdl_platform.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_coverage.h"
#include "engine/render/render_system.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/event_system.h"

namespace game {

namespace {

constexpr float FIXED_STEP = 1.0f / 60.0f;
// The deep sea shows wherever the art leaves a gap.
// While minimised nothing is drawn; the loop naps instead of spinning.
constexpr Uint32 HIDDEN_NAP_MS = 16;

double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The value at quantile q of sorted `values`.
double At(const std::vector<double>& values, double q) {
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(q * static_cast<double>(values.size())))];
}

// What a fixed-step run measured: the frame times, how much of the screen each frame drew, and when the
// first frame was shown.
struct FrameStats {
    std::vector<double> ms;
    std::vector<double> screens;
    double firstFrameMs = 0;

    void Print() {
        if (ms.empty()) return;
        std::sort(ms.begin(), ms.end());
        std::sort(screens.begin(), screens.end());
        std::printf("frames %zu: min %.3f ms, median %.3f ms, p99 %.3f ms, max %.3f ms\n", ms.size(),
                    ms.front(), At(ms, 0.5), At(ms, 0.99), ms.back());
        if (!screens.empty())
            std::printf("pixels drawn per frame: median %.2f screens, max %.2f\n", At(screens, 0.5),
                        screens.back());
        std::printf("first frame presented %.1f ms after start\n", firstFrameMs);
    }
};

// Everything the window adds to the engine, in the order it must be torn down.
struct WindowRun {
    std::unique_ptr<backends::sdl::SdlWindow> window;
    std::unique_ptr<backends::sdl::SdlRenderer> renderer;
    engine::RenderSystem renderSystem;
    engine::EventSystem events;
    std::unique_ptr<backends::sdl::SdlInput> input;
    backends::sdl::SdlAudio audio;
};

// Waits out the rest of the frame when the game asked for a frame rate below what the display gives.
void Pace(Uint64 frameStart) {
    int target = engine::Platform::targetFrameRate();
    if (target <= 0) return;
    double left = 1.0 / target - Seconds(frameStart, SDL_GetPerformanceCounter());
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

int Loop(engine::Engine& engine, WindowRun& run, const WindowOptions& options) {
    const bool screenshot = !options.screenshot.empty();
    const int fixedFrames = screenshot ? std::max(options.frames, 1) : options.benchFrames;
    FrameStats stats;
    stats.ms.reserve(static_cast<std::size_t>(std::max(fixedFrames, 0)));
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 0; !engine::Platform::quitRequested(); ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        run.input->Poll();
        const float dt = fixedFrames > 0 ? FIXED_STEP : static_cast<float>(Seconds(last, start));
        last = start;
        engine.Step(dt);
        if (screenshot && frame + 1 == fixedFrames)
            return run.renderer->SaveScreenshot(options.screenshot) ? 0 : 1;
        if (run.window->drawable())
            run.renderer->Present();
        else
            SDL_Delay(HIDDEN_NAP_MS);
        if (frame == 0)
            stats.firstFrameMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - options.launched)
                    .count();
        // Opening the sound device can take a tenth of a second (longer without sound hardware): the
        // first frame is shown first. Sounds started meanwhile play on from where the mixer has them.
        if (frame == 0 && !screenshot) run.audio.Open(engine.audio);
        if (fixedFrames > 0) {
            stats.ms.push_back(1000 * Seconds(start, SDL_GetPerformanceCounter()));
            if (!screenshot && run.window->drawable())
                stats.screens.push_back(engine::DrawCoverage::Screens(
                    run.renderSystem.drawList(), run.window->pixelWidth(), run.window->pixelHeight()));
            if (frame + 1 == fixedFrames) break;
            continue;
        }
        Pace(start);
    }
    stats.Print();
    return 0;
}

}  // namespace

int RunWindow(engine::Engine& engine, const WindowOptions& options) {
    const bool offline = !options.screenshot.empty() || options.benchFrames > 0;
    backends::sdl::WindowSettings settings;
    settings.width = options.width > 0 ? options.width : settings.width;
    settings.height = options.height > 0 ? options.height : settings.height;
    settings.fullscreen = options.fullscreen;
    settings.vsync = !offline;
    int code = 1;
    {
        WindowRun run;
        run.window = backends::sdl::SdlWindow::Open(settings);
        if (!run.window) return 1;
        engine::Platform::Install(std::make_unique<backends::sdl::SdlPlatform>(*run.window));
        run.renderer = std::make_unique<backends::sdl::SdlRenderer>(run.window->renderer());
        run.input = std::make_unique<backends::sdl::SdlInput>(*run.window, run.events, engine);
        // Text fields place their caret by the font the window draws with.
        engine::TextMetrics::Install([&run](std::string_view line, float size, int font) {
            return run.renderer->LineWidth(line, size, font);
        });
        engine.render = [&run] {
            if (!run.window->drawable()) return;  // minimised or no pixels: nothing to draw into
            run.renderer->Draw(run.renderSystem.Build(), run.window->pixelWidth(), run.window->pixelHeight(),
                               backends::sdl::ToColor(engine::Camera::MainBackground()));
        };
        code = Loop(engine, run, options);
        engine.render = nullptr;
        engine::TextMetrics::Install(nullptr);
        run.audio.Close();
        run.input.reset();
        engine::Platform::Install(nullptr);
    }
    SDL_Quit();
    return code;
}

}  // namespace game
