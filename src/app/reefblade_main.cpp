// The game's program: boots the game as every program does and opens its window on the first scene (the
// loading screen, or the scene --scene names), or on the art gallery.
#include <chrono>

#include "app/dev_keys.h"
#include "app/game_options.h"
#include "app/tour_window.h"
#include "app/window_app.h"
#include "engine/engine.h"
#include "engine/object/scene_manager.h"
#include "scenes/gallery_scene.h"
#include "scenes/game_start.h"
#include "sim/autopilot_driver.h"
#include "sim/command_line.h"

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    int exitCode = 0;
    auto options = game::GameOptions::Parse(argc, argv, exitCode);
    if (!options) return exitCode;
    options->window.launched = launched;

    engine::Engine engine;
    game::GameStart::Boot(options->start);
    if (!options->screenshots.empty())
        return game::RunScreenshotTour(engine, options->start, options->screenshots);
    engine::SceneManager::persistentScene().CreateGameObject("DevKeys").AddComponent<game::DevKeys>();
    if (!options->gallery.empty()) {
        std::string problem = game::GalleryScene::Problem(options->gallery);
        if (!problem.empty()) return game::BadArgument("reefblade", "--gallery: " + problem);
        game::GalleryScene::Register(options->gallery);
        engine.sceneManager.LoadSceneNow(game::GalleryScene::BUILD_INDEX);
    } else {
        if (options->autopilot) game::AutopilotDriver::StartDemo();
        engine.sceneManager.LoadSceneNow(options->FirstScene());
    }
    return game::RunWindow(engine, options->window);
}
