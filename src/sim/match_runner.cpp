#include "sim/match_runner.h"

#include <chrono>
#include <optional>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/gameplay_manager.h"
#include "core/main_controller.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/time/random.h"
#include "model/main_model.h"
#include "scenes/arena_scene.h"
#include "sim/autopilot.h"

namespace game {

using namespace engine;

namespace {

// Counts what the hubs announce during one match. The match is over when the clock ends it with the player
// alive (a win, or a loss below first place) or when the end of the match begins after a final death (the
// freed boss's offer or the mask); a death that is revived goes on.
// The player's points are read as the match ends, before the end of the match clears the arena.
struct MatchListener {
    bool won = false;
    bool ended = false;
    int deaths = 0;
    int revives = 0;
    int keys = 0;
    std::optional<int> points;
    Subscriptions subscriptions;

    MatchListener() {
        subscriptions.Add(GameController::winEvent, [this] {
            won = true;
            End();
        });
        subscriptions.Add(GameController::stopGameEvent, [this] { End(); });
        subscriptions.Add(MainController::showMaskEvent, [this](bool closing, const std::string&) {
            if (closing) End();
        });
        subscriptions.Add(GameController::reviveEvent, [this] { ++revives; });
        subscriptions.Add(GameController::fishDeadEvent, [this](Fish& f) { deaths += f.isPlayer ? 1 : 0; });
        subscriptions.Add(GameController::updateKeyTreasureEvent,
                          [this](int delta) { keys += delta > 0 ? delta : 0; });
    }

    void End() {
        ended = true;
        if (points) return;
        Fish* player = Autopilot::PlayerFish(SceneManager::GetActiveScene());
        points = player ? player->myPoint : 0;
    }
};

GameplayManager* ManagerOf(const Scene& arena) {
    auto managers = arena.FindObjectsOfType<GameplayManager>();
    return managers.empty() ? nullptr : managers.front();
}

// The match length the arena was built with.
int MatchLength(const Scene& arena) {
    GameplayManager* manager = ManagerOf(arena);
    return manager ? manager->sessionTime : MainModel::sessionTime;
}

// Every renewal of the fish's shield lasts this long: longer than any run.
constexpr float IMMORTAL_SECONDS = 1e9f;
// The bench waits at most this long for the arena to fill (one bot a frame), then times what is there.
constexpr int SPAWN_FRAME_LIMIT = 2'000'000;
// The bench's match clock: far beyond any bench.
constexpr int BENCH_SESSION_SECONDS = 1'000'000;

}  // namespace

MatchRunner::MatchRunner(const SimOptions& options)
    : start(options.ToStartOptions()), seed(options.seed), immortal(options.immortal) {
    // Nothing the simulator plays is ever drawn.
    engine->drawing.drawsFrames = false;
    GameStart::Boot(start);
}

void MatchRunner::Begin(int index) {
    Random::InitState(seed + static_cast<std::uint64_t>(index));
    GameStart::LoadProfile(start);
    // No ad network runs here: the simulator plays the game with ads switched off, where the revive button
    // brings the fish back at once and the end of a match shows no interstitial.
    MainModel::hasAds = false;
    engine->sceneManager.LoadSceneNow(ArenaScene::BUILD_INDEX);
    Scene& arena = SceneManager::GetActiveScene();
    Autopilot::AttachToPlayer(arena);
    // Set before the fish starts, so its first shield and every renewal take the long time.
    if (Fish* player = Autopilot::PlayerFish(arena); player && immortal)
        player->immortalTime = IMMORTAL_SECONDS;
}

MatchResult MatchRunner::Run(int index) {
    auto wallStart = std::chrono::steady_clock::now();
    MatchResult result;
    result.match = index;
    result.seed = seed + static_cast<std::uint64_t>(index);
    MatchListener listener;
    Begin(index);

    // The clock ends the match after its length; a little more covers the deaths' slow motion, the revive
    // offers and the respawns.
    const int limit = static_cast<int>((MatchLength(SceneManager::GetActiveScene()) + 30) / STEP);
    while (!listener.ended && result.frames < limit) {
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
    result.revives = listener.revives;
    result.points = listener.points.value_or(player ? player->myPoint : 0);
    result.bossKills = MainModel::match.bossKilledInSession;
    result.keys = listener.keys;
    result.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

SteadyFrames MatchRunner::TimeSteadyFrames(int frames) {
    bool spawned = false;
    Subscriptions subscriptions;
    subscriptions.Add(GameController::spawnEnemiesCompleteEvent, [&spawned] { spawned = true; });
    Begin(0);
    Scene& arena = SceneManager::GetActiveScene();
    if (GameplayManager* manager = ManagerOf(arena)) manager->sessionTime = BENCH_SESSION_SECONDS;
    SteadyFrames result;
    while (!spawned && result.spawnFrames < SPAWN_FRAME_LIMIT) {
        engine->Step(STEP);
        ++result.spawnFrames;
    }
    for (int i = 0; i < frames; ++i) {
        auto begin = std::chrono::steady_clock::now();
        engine->Step(STEP);
        result.frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    result.fish = static_cast<int>(arena.FindObjectsOfType<Fish>().size());
    result.objects = static_cast<long long>(arena.objectCount());
    return result;
}

}  // namespace game
