#include "sim/match_runner.h"

#include <chrono>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/gameplay_manager.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/time/random.h"
#include "model/main_model.h"
#include "scenes/arena_scene.h"
#include "sim/autopilot.h"

namespace game {

using namespace engine;

namespace {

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
        subscriptions.Add(GameController::updateKeyTreasureEvent,
                          [this](int delta) { keys += delta > 0 ? delta : 0; });
    }
};

// The match length the arena was built with.
int MatchLength(const Scene& arena) {
    auto managers = arena.FindObjectsOfType<GameplayManager>();
    return managers.empty() ? MainModel::sessionTime : managers.front()->sessionTime;
}

// The simulator plays silently on the built-in tunables (a fetch would land on a frame that depends on the
// machine) and writes analytics only when asked; without --data-dir each career lives in memory only.
StartOptions StartOptionsOf(const SimOptions& options) {
    StartOptions start;
    start.dataDir = options.dataDir;
    start.memoryProfile = options.dataDir.empty();
    start.seed = options.seed;
    start.sound = false;
    start.bots = options.bots;
    start.analyticsOut = options.analyticsOut;
    start.offline = options.offline;
    return start;
}

}  // namespace

MatchRunner::MatchRunner(const SimOptions& options) : start(StartOptionsOf(options)), seed(options.seed) {
    GameStart::Boot(start);
}

MatchResult MatchRunner::Run(int index) {
    auto wallStart = std::chrono::steady_clock::now();
    MatchResult result;
    result.match = index;
    result.seed = seed + static_cast<std::uint64_t>(index);
    Random::InitState(result.seed);
    GameStart::LoadProfile(start);
    MatchListener listener;
    engine->sceneManager.LoadSceneNow(ArenaScene::BUILD_INDEX);
    Autopilot::AttachToPlayer(SceneManager::GetActiveScene());

    // The clock ends the match after its length; a little more covers the death slow motion.
    const int limit = static_cast<int>((MatchLength(SceneManager::GetActiveScene()) + 15) / STEP);
    while (!listener.won && !listener.lost && result.frames < limit) {
        engine->Step(STEP);
        ++result.frames;
        result.simSeconds += engine->time.deltaTime;
    }

    GameController::UpdateHighestRank();  // as the end of a match books it, also for a match cut at the limit
    Fish* player = Autopilot::PlayerFish(SceneManager::GetActiveScene());
    result.highestRank = MainModel::match.highestRank;
    result.won = listener.won && MainModel::match.highestRank == 1;
    result.kills = MainModel::match.killInSession;
    result.deaths = listener.deaths;
    result.points = player ? player->myPoint : 0;
    result.bossKills = MainModel::match.bossKilledInSession;
    result.keys = listener.keys;
    result.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

}  // namespace game
