// The arena as the game shows it, drawn through the real window: the whole art registered, the shipped
// content and the arena scene, a few seconds of play, then the picture read back.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "art/art_library.h"
#include "backends/sdl/sdl_platform.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_art.h"
#include "engine/resources/resources.h"
#include "engine/storage/memory_prefs_store.h"
#include "engine/storage/player_prefs.h"
#include "model/main_model.h"
#include "scenes/arena_scene.h"
#include "scenes/arena_values.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

class ArenaPictureTest : public test::EngineTest {
protected:
    void SetUp() override {
        backends::sdl::WindowSettings settings;
        settings.width = 480;
        settings.height = 270;
        settings.vsync = false;
        window = backends::sdl::SdlWindow::Open(settings);
        if (!window) GTEST_SKIP() << "no display to open a window on (run under xvfb-run -a)";
        Platform::Install(std::make_unique<backends::sdl::SdlPlatform>(*window));
        renderer = std::make_unique<backends::sdl::SdlRenderer>(window->renderer());
        eng->render = [this] {
            renderer->Draw(system.Build(), window->pixelWidth(), window->pixelHeight(), SDL_Color{0, 0, 0, 255});
        };
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
        game::MainModel::ResetForTests();
        game::ArtLibrary::RegisterAll();
        game::MainModel::LoadConfig(Resources::LoadText("Fake_Name").value_or("{}"));
        game::MainModel::tutorialDone = game::MainModel::firstMove = game::MainModel::firstSlide = true;
        game::MainModel::LoadFakePlayer();
        game::ArenaScene::Register(game::ArenaValues::Load());
        eng->sceneManager.LoadSceneNow(game::ArenaScene::BUILD_INDEX);
    }
    void TearDown() override {
        eng->render = nullptr;
        Platform::Install(nullptr);
        renderer.reset();
        window.reset();
        SDL_Quit();
        game::MainModel::ResetForTests();
    }

    std::vector<Rgb> Pixels() {
        std::vector<Rgb> out;
        for (Uint32 p : renderer->ReadPixels())
            out.push_back({static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                           static_cast<int>(p & 0xFF)});
        return out;
    }

    std::unique_ptr<backends::sdl::SdlWindow> window;
    std::unique_ptr<backends::sdl::SdlRenderer> renderer;
    RenderSystem system;
};

// Mostly water - blue or teal, brighter in blue and green than in red - with more than a handful of
// colours on it (fish, pickups, the HUD), so neither a blank window nor a flat fill passes.
TEST_F(ArenaPictureTest, ShowsTheSeaWithTheMatchInIt) {
    Frames(180);
    std::vector<Rgb> pixels = Pixels();
    ASSERT_FALSE(pixels.empty());
    size_t water = 0;
    std::set<int> colours;
    for (const Rgb& p : pixels) {
        if (p.b > p.r + 30 && p.g > p.r && p.b > 60) ++water;
        colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
    }
    EXPECT_GT(water, pixels.size() / 2) << "the sea covers most of the view";
    EXPECT_GT(colours.size(), 40u) << "the picture has detail, not a flat fill";
}

// Every picture the arena names while playing has a drawing.
TEST_F(ArenaPictureTest, EveryPictureTheArenaShowsHasADrawing) {
    Frames(300);
    EXPECT_TRUE(SpriteArt::Unpainted().empty()) << "first missing: " << *SpriteArt::Unpainted().begin();
}

}  // namespace
