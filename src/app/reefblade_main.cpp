// The game's program. Until the window exists it runs headless: it opens the saved profile in the data
// directory, loads the content, steps the engine for a moment and prints what it loaded.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_prefs_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/random.h"
#include "model/main_model.h"

int main(int argc, char** argv) {
    CLI::App app{"Reefblade, a sword-fish arena game"};
    std::string dataDir, contentDir;
    std::uint64_t seed = 0;
    app.add_option("--data-dir", dataDir, "Where the saved profile lives");
    app.add_option("--content", contentDir, "Content directory");
    app.add_option("--seed", seed, "Seed of the random generator (0: from the clock)");
    CLI11_PARSE(app, argc, argv);

    if (!dataDir.empty()) engine::SetDataDirectory(dataDir);
    if (!contentDir.empty()) engine::Resources::SetContentDirectory(contentDir);
    engine::Random::InitState(seed ? seed : static_cast<std::uint64_t>(std::time(nullptr)));
    engine::PlayerPrefs::Install(
        std::make_unique<engine::FilePrefsStore>(engine::DataDirectory() / engine::FilePrefsStore::FILE_NAME));

    engine::Engine engine;
    game::MainModel::LoadConfig(engine::Resources::LoadText("Fake_Name").value_or("{}"));
    engine.Run(60);
    std::printf("Reefblade (headless): %zu fish skins, %zu swords, %zu regions; profile in %s\n",
                game::MainModel::fishLevelConfig.configs.size(), game::MainModel::swordConfig.swords.size(),
                game::MainModel::nameManager.namesByRegion.size(), engine::DataDirectory().string().c_str());
    std::printf("Player: fish %d, sword %d, %d coins, %d wins, tutorial %s\n", game::MainModel::currentFish,
                game::MainModel::currentSword, game::MainModel::totalCoin, game::MainModel::winCounter,
                game::MainModel::tutorialDone ? "done" : "not done");
    return 0;
}
