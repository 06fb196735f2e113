#include "app/web_app.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <memory>

#include "backends/web/web_audio.h"
#include "backends/web/web_canvas.h"
#include "backends/web/web_input.h"
#include "backends/web/web_platform.h"
#include "backends/web/web_store.h"
#include "backends/web/webgl_renderer.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/event_system.h"

namespace game {

namespace {

// How many recent frames the page's frame-time figure covers (ten seconds at 60 Hz).
constexpr std::size_t TIMED_FRAMES = 600;

// Everything the page adds to the engine; it lives as long as the page.
struct PageRun {
    engine::Engine* engine = nullptr;
    std::unique_ptr<backends::web::WebCanvas> canvas;
    std::unique_ptr<backends::web::WebGlRenderer> renderer;
    engine::RenderSystem renderSystem;
    engine::EventSystem events;
    std::unique_ptr<backends::web::WebInput> input;
    backends::web::WebAudio audio;
    backends::web::WebStore store;
    double lastFrameMs = 0;
    // The work of each recent frame (input, step, drawing), in ms, as a ring.
    std::array<double, TIMED_FRAMES> frameMs{};
    std::size_t timed = 0;
};

PageRun* page = nullptr;

// clang-format off
// Tells the page that the game drew its first frame (it takes its loading bar away), or why it cannot run.
EM_JS(void, TellPageFirstFrame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
EM_JS(void, TellPageProblem, (const char* text), {
    if (Module.onProblem) Module.onProblem(UTF8ToString(text));
});
// clang-format on

EM_BOOL Frame(double nowMs, void* data) {
    auto& run = *static_cast<PageRun*>(data);
    const double start = emscripten_get_now();
    // The first frame steps as one at 60 Hz; the first after the page was hidden is long, and the engine's
    // time clamps it as it does a desktop window's after a pause.
    const double dtMs = run.lastFrameMs > 0 ? nowMs - run.lastFrameMs : 1000.0 / 60;
    run.lastFrameMs = nowMs;
    run.canvas->FitToPage();
    run.input->Poll();
    run.engine->Step(static_cast<float>(std::max(dtMs, 0.0) / 1000));
    run.frameMs[run.timed++ % TIMED_FRAMES] = emscripten_get_now() - start;
    if (run.timed == 1) TellPageFirstFrame();
    run.store.Tick(nowMs / 1000);
    return engine::Platform::quitRequested() ? EM_FALSE : EM_TRUE;
}

}  // namespace

bool RunInPage(engine::Engine& engine) {
    auto run = std::make_unique<PageRun>();
    run->engine = &engine;
    run->canvas = backends::web::WebCanvas::Open();
    if (!run->canvas) {
        TellPageProblem("This browser gives the game no WebGL, so it cannot be drawn.");
        return false;
    }
    engine::Platform::Install(std::make_unique<backends::web::WebPlatform>(*run->canvas));
    run->renderer = std::make_unique<backends::web::WebGlRenderer>();
    run->input = std::make_unique<backends::web::WebInput>(*run->canvas, run->events, engine);
    PageRun* raw = run.get();
    // Text fields place their caret by the font the page draws with.
    engine::TextMetrics::Install([raw](std::string_view line, float size, int font) {
        return raw->renderer->LineWidth(line, size, font);
    });
    engine.render = [raw] {
        raw->renderer->Draw(raw->renderSystem.Build(), raw->canvas->pixelWidth(), raw->canvas->pixelHeight(),
                            engine::Camera::MainBackground());
    };
    run->audio.Open(engine.audio);
    run->input->SetFirstGesture([raw] { raw->audio.Resume(); });
    // Hiding the page may be the last chance to keep the profile and the analytics: copy them at once.
    run->input->SetAfterHidden([raw] { raw->store.Persist(); });
    page = run.release();  // the page owns it until it closes
    emscripten_request_animation_frame_loop(&Frame, page);
    return true;
}

}  // namespace game

// The median work of the recent frames in ms (0 before the first frame), for the page's own checks.
extern "C" EMSCRIPTEN_KEEPALIVE double reefblade_web_median_frame_ms() {
    using game::page;
    if (!page || page->timed == 0) return 0;
    const std::size_t count = std::min(page->timed, game::TIMED_FRAMES);
    std::array<double, game::TIMED_FRAMES> sorted = page->frameMs;
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count));
    return sorted[count / 2];
}
