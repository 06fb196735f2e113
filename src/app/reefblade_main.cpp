// The game's program: opens the window on the arena (the menus come later, so the match starts at once
// with the tutorial counted as done for this run), with the saved profile in the data directory.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>

#include "app/window_app.h"
#include "art/art_library.h"
#include "art/sound/sound_library.h"
#include "engine/audio/audio_clips.h"
#include "engine/engine.h"
#include "engine/object/scene_manager.h"
#include "engine/resources/resources.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_prefs_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/random.h"
#include "model/main_model.h"
#include "scenes/arena_scene.h"
#include "scenes/arena_values.h"
#include "scenes/gallery_scene.h"
#include "services/sound_manager.h"
#include "sim/autopilot_driver.h"

namespace {

// "1600x900" -> width and height; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 1 || h < 1) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Reefblade, a sword-fish arena game"};
    std::string dataDir, contentDir, window, gallery;
    std::uint64_t seed = 0;
    game::WindowOptions options;
    app.add_option("--data-dir", dataDir, "Where the saved profile lives");
    app.add_option("--content", contentDir, "Content directory");
    app.add_option("--seed", seed, "Seed of the random generator (0: from the clock)");
    app.add_option("--window", window, "Window size, e.g. 1600x900");
    app.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_option("--screenshot", options.screenshot, "Render --frames frames at a fixed step, save a PNG, exit");
    app.add_option("--frames", options.frames, "Frames to render before the screenshot")->check(CLI::PositiveNumber);
    app.add_option("--gallery", gallery,
                   "Show the art instead of the game: a skeleton's skins (fish, sword, key, cage, ...; "
                   "fish:SwimFast plays that animation) or sprites:PREFIX");
    bool autopilot = false;
    app.add_flag("--autopilot", autopilot, "Let the simulator's autopilot play the player's fish (demos, soak runs)");
    app.add_option("--bench-frames", options.benchFrames, "Run N frames and print frame-time statistics")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);
    if (!window.empty() && !ParseSize(window, options.width, options.height)) {
        std::fprintf(stderr, "reefblade: --window wants WIDTHxHEIGHT, got '%s'\n", window.c_str());
        return 2;
    }

    if (!dataDir.empty()) engine::SetDataDirectory(dataDir);
    if (!contentDir.empty()) engine::Resources::SetContentDirectory(contentDir);
    engine::Random::InitState(seed ? seed : static_cast<std::uint64_t>(std::time(nullptr)));
    engine::PlayerPrefs::Install(
        std::make_unique<engine::FilePrefsStore>(engine::DataDirectory() / engine::FilePrefsStore::FILE_NAME));

    engine::Engine engine;
    game::ArtLibrary::RegisterAll();
    game::SoundLibrary::RegisterAll();
    game::MainModel::LoadConfig(engine::Resources::LoadText("Fake_Name").value_or("{}"));
    // Straight into a match: the tutorial counts as done for this run (not saved), the bots get names.
    game::MainModel::tutorialDone = game::MainModel::firstMove = game::MainModel::firstSlide = true;
    game::MainModel::LoadFakePlayer();
    game::SoundManager::CreateIn(engine::SceneManager::persistentScene(), engine::AudioClips::All());
    if (autopilot)
        engine::SceneManager::persistentScene().CreateGameObject("Autopilot").AddComponent<game::AutopilotDriver>();
    game::ArenaScene::Register(game::ArenaValues::Load());
    if (!gallery.empty()) {
        game::GalleryScene::Register(gallery);
        engine.sceneManager.LoadSceneNow(game::GalleryScene::BUILD_INDEX);
    } else {
        engine.sceneManager.LoadSceneNow(game::ArenaScene::BUILD_INDEX);
    }
    return game::RunWindow(engine, options);
}
