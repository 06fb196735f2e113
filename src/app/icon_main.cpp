// reefblade-icon: draws the game's icon with the game's own art and writes it at every desktop size (the
// build runs it; the install puts the files in the icon theme).
#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/icon_writer.h"
#include "engine/engine.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "scenes/game_start.h"
#include "scenes/icon_scene.h"
#include "sim/command_line.h"

namespace {

// Square and large, so the art picks the curve detail of a big picture.
constexpr int SCREEN_SIDE = 1024;

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    std::vector<int> sizes;
    CLI::App app{"reefblade-icon: writes the game's icon as PNGs of every desktop size and an SVG"};
    app.option_defaults()->always_capture_default();
    app.add_option("--out", dir, "Folder to write the icon theme's size folders into")->required();
    app.add_option("--sizes", sizes, "Sizes of the PNGs in pixels, comma-separated")
        ->required()
        ->delimiter(',')
        ->check(CLI::Range(1, 4096));
    int exitCode = 0;
    if (!game::ParseCommandLine(app, argc, argv, "reefblade-icon", exitCode)) return exitCode;

    auto platform = std::make_unique<engine::HeadlessPlatform>();
    platform->SetScreenSize(SCREEN_SIDE, SCREEN_SIDE);
    engine::Platform::Install(std::move(platform));
    engine::Engine engine;
    game::StartOptions start;
    start.memoryProfile = true;
    start.sound = false;
    start.seed = 1;
    game::GameStart::Boot(start);
    game::IconScene::Register();
    engine.sceneManager.LoadSceneNow(game::IconScene::BUILD_INDEX);
    engine.Step(0);  // wakes the skeletons and poses them
    engine::RenderSystem renderSystem;
    return game::IconWriter::WriteAll(renderSystem.Build(), dir, sizes) ? 0 : 1;
}
