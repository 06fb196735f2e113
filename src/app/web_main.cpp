// The game's program in the browser: boots the game as every program does and runs it in the page's
// canvas on the first scene (the loading screen), or on the scene and autopilot the page's address asks
// for. The page passes only the options a player's address may carry (the seed, the scene, the autopilot);
// the directories are the page's own whatever the arguments say.
#include <cstdio>

#include "app/dev_keys.h"
#include "app/game_options.h"
#include "app/web_app.h"
#include "backends/web/web_store.h"
#include "engine/engine.h"
#include "engine/object/scene_manager.h"
#include "scenes/game_start.h"
#include "sim/autopilot_driver.h"

namespace {
// Where the page packs the content (beside the program's code, in reefblade.data).
constexpr const char* CONTENT_DIRECTORY = "/content";
}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = game::GameOptions::Parse(argc, argv, exitCode);
    // A page address the game cannot use was named on stderr; the game starts as the plain address does.
    if (!options) options = game::GameOptions::Parse(1, argv, exitCode);
    if (!options) return exitCode;
    options->start.dataDir = backends::web::WebStore::DIRECTORY;
    options->start.contentDir = CONTENT_DIRECTORY;
    options->start.analyticsOut.clear();
    options->start.remoteConfig.clear();

    // The engine lives as long as the page: the browser calls the frames after main has returned.
    static engine::Engine engine;
    game::GameStart::Boot(options->start);
    engine::SceneManager::persistentScene().CreateGameObject("DevKeys").AddComponent<game::DevKeys>();
    if (options->autopilot)
        engine::SceneManager::persistentScene()
            .CreateGameObject("Autopilot")
            .AddComponent<game::AutopilotDriver>();
    engine.sceneManager.LoadSceneNow(options->FirstScene());
    return game::RunInPage(engine) ? 0 : 1;
}
