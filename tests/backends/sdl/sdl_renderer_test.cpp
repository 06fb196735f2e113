#include "backends/sdl/sdl_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl/sdl_platform.h"
#include "backends/sdl/sdl_window.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/draw_probe.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

constexpr SDL_Color SEA{0, 0, 64, 255};

struct Rgb {
    int r, g, b;
};

Rgb At(const std::vector<Uint32>& pixels, int width, int x, int y) {
    Uint32 p =
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
}

// Opens a real window (under `xvfb-run -a` in `make test`), draws a small scene through the whole path -
// render system, draw list, SDL geometry and the glyph atlas - and reads the picture back. SDL finds the
// display through $DISPLAY by itself; without one the test is skipped, not failed.
class SdlRendererTest : public test::EngineTest {
protected:
    void SetUp() override {
        backends::sdl::WindowSettings settings;
        settings.width = 320;
        settings.height = 180;
        settings.vsync = false;
        window = backends::sdl::SdlWindow::Open(settings);
        if (!window) GTEST_SKIP() << "no display to open a window on (run under xvfb-run -a)";
        Platform::Install(std::make_unique<backends::sdl::SdlPlatform>(*window));
        renderer = std::make_unique<backends::sdl::SdlRenderer>(window->renderer());
        eng->render = [this] {
            renderer->Draw(system.Build(), window->pixelWidth(), window->pixelHeight(), SEA);
        };
    }
    void TearDown() override {
        eng->render = nullptr;
        Platform::Install(nullptr);
        renderer.reset();
        window.reset();
        SDL_Quit();
    }

    test::ScopedSpriteArt art;
    std::unique_ptr<backends::sdl::SdlWindow> window;
    std::unique_ptr<backends::sdl::SdlRenderer> renderer;
    RenderSystem system;
};

TEST_F(SdlRendererTest, DrawsTheWorldAndTheCanvasIntoTheWindow) {
    GameObject& eye = scene().CreateGameObject("Main Camera");
    eye.SetTag(Camera::MAIN_CAMERA_TAG);
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>().orthographicSize = 5;
    SpriteArt::Register("sun", [](Painter& p, const Sprite& s, Color) {
        p.FillCircle(s.size * 0.5f, s.size.x / 2, {1, 1, 0, 1});
    });
    scene().CreateGameObject("sun").AddComponent<SpriteRenderer>().sprite =
        std::make_shared<Sprite>(Sprite{"sun", {4, 4}});

    GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
    root.AddComponent<Canvas>();
    auto corner = [&](const char* name, Vector2 anchor, Vector2 size) -> GameObject& {
        GameObject& go = scene().CreateGameObject(name, GameObject::TransformKind::Rect);
        go.transform().SetParent(&root.transform(), false);
        auto& rect = static_cast<RectTransform&>(go.transform());
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(size);
        return go;
    };
    corner("panel", {0, 0}, {300, 200}).AddComponent<Image>().color = {1, 0, 0, 1};
    Text& title = corner("title", {0, 1}, {900, 300}).AddComponent<Text>();
    title.text = "REEF";
    title.fontSize = 250;
    title.alignment = Text::Alignment::UpperLeft;

    Frames(3);
    const int w = window->pixelWidth(), h = window->pixelHeight();
    std::vector<Uint32> pixels = renderer->ReadPixels();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h));

    Rgb centre = At(pixels, w, w / 2, h / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.b, 60) << "the sun sits in the middle of the view";
    Rgb panel = At(pixels, w, w / 40, h - 1 - h / 40);
    EXPECT_GT(panel.r, 200);
    EXPECT_LT(panel.g, 60) << "the red panel fills the lower-left corner";
    Rgb sea = At(pixels, w, w - 1 - w / 20, h - 1 - h / 20);
    EXPECT_EQ(sea.b, SEA.b) << "the background shows where nothing is drawn";

    if (!renderer->glyphs().hasFont()) GTEST_SKIP() << "no system font: the text was not drawn";
    int lit = 0;
    for (int y = 0; y < h / 4; ++y)
        for (int x = 0; x < w * 4 / 10; ++x)
            if (At(pixels, w, x, y).r > 128) ++lit;
    EXPECT_GT(lit, w * h / 400) << "the title's letters light the upper-left corner";
}

}  // namespace
