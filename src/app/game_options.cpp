#include "app/game_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <vector>

#include "art/skeleton_library.h"
#include "scenes/arena_scene.h"
#include "scenes/bonus_race_scene.h"
#include "scenes/loading_scene_builder.h"
#include "scenes/menu_scene.h"
#include "sim/command_line.h"

namespace game {

namespace {

// Larger than any display; a window beyond it cannot be made.
constexpr int MAX_WINDOW_SIDE = 16384;
// Frames a fixed-step run may ask for (their times are kept, eight bytes a frame).
constexpr int MAX_FIXED_FRAMES = 10'000'000;

// "1600x900" -> width and height, each 1..MAX_WINDOW_SIDE; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 1 || h < 1 || w > MAX_WINDOW_SIDE || h > MAX_WINDOW_SIDE) return false;
    width = w;
    height = h;
    return true;
}

std::string GalleryHelp() {
    std::string names;
    for (const std::string& name : SkeletonLibrary::Names()) names += (names.empty() ? "" : ", ") + name;
    return "Show the art instead of the game: every skin of a skeleton (" + names +
           "), optionally playing an animation (fish:Swim_fast), or every drawing whose name starts with a "
           "prefix (sprites:head_, sprites: for all), or the menu widgets (widgets)";
}

// The scenes the game has, by build index.
std::vector<int> OpenableScenes() {
    return {LoadingSceneBuilder::BUILD_INDEX, MenuScene::BUILD_INDEX, BonusRaceScene::BUILD_INDEX,
            ArenaScene::BUILD_INDEX};
}

}  // namespace

std::optional<GameOptions> GameOptions::Parse(int argc, const char* const* argv, int& exitCode) {
    GameOptions o;
    // The game reports its events and takes the operator's tunables; the other programs do neither.
    o.start.analytics = o.start.remoteFetch = o.start.ads = true;
    std::string window = std::to_string(o.window.width) + "x" + std::to_string(o.window.height);
    CLI::App app{"reefblade: a sword-fish arena game"};
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", o.start.dataDir,
                   "Where the saved profile lives (empty: the XDG data directory)");
    app.add_option(
        "--content", o.start.contentDir,
        "Content directory (empty: $REEFBLADE_CONTENT_DIR, next to the program, or the source tree's)");
    app.add_option("--seed", o.start.seed, "Seed of the random generator (0: from the clock)");
    app.add_option("--analytics-out", o.start.analyticsOut,
                   "Append analytics events to this file (empty: analytics.jsonl in the data directory)");
    app.add_option("--remote-config", o.start.remoteConfig,
                   "Fetch the remote configuration from this file or http:// address (empty: "
                   "remote_config.json in the data directory)");
    app.add_flag("--offline", o.start.offline, "Behave as a device without any network");
    app.add_option("--window", window, "Window size in screen points, WIDTHxHEIGHT");
    app.add_flag("--fullscreen", o.window.fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_option("--screenshot", o.window.screenshot,
                   "Render --frames frames at a fixed step, save a PNG, exit");
    app.add_option("--frames", o.window.frames, "Frames to render before the screenshot")
        ->check(CLI::Range(1, MAX_FIXED_FRAMES));
    app.add_option("--gallery", o.gallery, GalleryHelp());
    app.add_flag("--autopilot", o.autopilot,
                 "Let the simulator's autopilot play the player's fish (demos, soak runs)");
    app.add_option("--screenshots", o.screenshots,
                   "Write a PNG of every screen and popup at 16:9, 4:3 and a phone shape into this "
                   "directory, then exit");
    app.add_option("--scene", o.scene, "Open this scene directly: 0 loading, 1 menu, 2 bonus race, 3 arena")
        ->check(CLI::IsMember(OpenableScenes()));
    app.add_option("--bench-frames", o.window.benchFrames, "Run N frames and print frame-time statistics")
        ->check(CLI::Range(0, MAX_FIXED_FRAMES));
    if (!ParseCommandLine(app, argc, argv, "reefblade", exitCode)) return std::nullopt;
    if (!ParseSize(window, o.window.width, o.window.height)) {
        exitCode = BadArgument("reefblade", "--window wants WIDTHxHEIGHT, each 1 to " +
                                                std::to_string(MAX_WINDOW_SIDE) + ", got '" + window + "'");
        return std::nullopt;
    }
    if (!o.screenshots.empty()) {
        // The tour plays its matches on a profile of its own, the same every run, reports nothing and shows
        // the game's own screens without an ad coming up over them.
        o.start.memoryProfile = true;
        o.start.analytics = o.start.remoteFetch = o.start.ads = false;
    }
    return o;
}

int GameOptions::FirstScene() const {
    if (scene) return *scene;
    return autopilot ? ArenaScene::BUILD_INDEX : GameStart::FIRST_SCENE;
}

}  // namespace game
