#include "sim/match_runner.h"

#include <chrono>
#include <memory>

#include "art/art_library.h"
#include "core/fish.h"
#include "core/game_controller.h"
#include "engine/audio/audio_clips.h"
#include "engine/engine.h"
#include "engine/object/scene.h"
#include "engine/resources/resources.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_prefs_store.h"
#include "engine/storage/memory_prefs_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "scenes/arena_scene.h"
#include "services/sound_manager.h"
#include "sim/autopilot.h"

namespace game {

using namespace engine;

namespace {
// The art is made once per process; every match shares it. The simulator plays no sound, so it skips
// synthesising the clips: the sound manager still runs, with silent copies named as the game names them.
void RegisterArtOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    ArtLibrary::RegisterAll();
}

// Counts what the hubs announce during one match.
struct MatchListener {
    bool won = false;
    bool lost = false;
    int deaths = 0;
    int keys = 0;
    Subscriptions subscriptions;

    MatchListener() {
        subscriptions.Add(GameController::winEvent, [this] { won = true; });
        subscriptions.Add(GameController::playerDeadEvent, [this] { lost = true; });
        subscriptions.Add(GameController::fishDeadEvent, [this](Fish& f) { deaths += f.isPlayer ? 1 : 0; });
        subscriptions.Add(GameController::updateKeyTreasureEvent, [this](int delta) { keys += delta > 0 ? delta : 0; });
    }
};

}  // namespace

MatchRunner::MatchRunner(SimOptions o) : options(std::move(o)), values(ArenaValues::Load()) {
    botNames = Resources::LoadText("Fake_Name").value_or("{}");
    if (options.bots) values.match.fakePlayerAmount = *options.bots;
}

void MatchRunner::PrepareProfile() const {
    if (options.dataDir.empty()) {
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
    } else {
        SetDataDirectory(options.dataDir);
        PlayerPrefs::Install(std::make_unique<FilePrefsStore>(DataDirectory() / FilePrefsStore::FILE_NAME));
    }
    PlayerPrefController::SetTutorialDone();
}

MatchResult MatchRunner::Run(int index) {
    auto wallStart = std::chrono::steady_clock::now();
    MatchResult result;
    result.match = index;
    result.seed = options.seed + static_cast<std::uint64_t>(index);
    Random::InitState(result.seed);
    MainModel::ResetForTests();
    GameController::noRevive = GameController::isPaused = false;
    PrepareProfile();
    RegisterArtOnce();

    Engine engine;
    MainModel::LoadConfig(botNames);
    // Matchmaking normally names the bots; here they are drawn in nines until every bot has one.
    MainModel::fakePlayers.clear();
    std::vector<FakePlayer> identities;
    while (static_cast<int>(identities.size()) < values.match.fakePlayerAmount) {
        MainModel::LoadFakePlayer();
        identities.insert(identities.end(), MainModel::fakePlayers.begin(), MainModel::fakePlayers.end());
    }
    MainModel::fakePlayers = identities;
    SoundManager::CreateIn(SceneManager::persistentScene(), AudioClips::All());
    ArenaScene::Register(values);
    MatchListener listener;
    engine.sceneManager.LoadSceneNow(ArenaScene::BUILD_INDEX);
    Autopilot::AttachToPlayer(SceneManager::GetActiveScene());

    // The clock ends the match after sessionTime seconds; a little more covers the death slow motion.
    const long long limit = static_cast<long long>((values.match.sessionTime + 15) / STEP);
    while (!listener.won && !listener.lost && engine.time.frameCount < limit) {
        engine.Step(STEP);
    }

    GameController::UpdateHighestRank();  // as the end of a match books it, also for a match cut at the limit
    Fish* player = Autopilot::PlayerFish(SceneManager::GetActiveScene());
    result.highestRank = MainModel::highestRank;
    result.won = listener.won && MainModel::highestRank == 1;
    result.kills = MainModel::killInSession;
    result.deaths = listener.deaths;
    result.points = player ? player->myPoint : 0;
    result.bossKills = MainModel::bossKilledInSession;
    result.keys = listener.keys;
    result.simSeconds = engine.time.time;
    result.frames = engine.time.frameCount;
    result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

}  // namespace game
