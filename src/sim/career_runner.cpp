/*
 * Plays a career one frame at a time: each pass of Play looks at the active scene, lets the first
 * driver that claims it press buttons, steps the engine and checks for a stall. The drivers report
 * back through the CareerPlay overrides, and the game's events add to the same record, `current`.
 * Once the menu shows again after a match has left it, Finish completes that record from MainModel
 * and moves it into the report.
 */
#include "sim/career_runner.h"

#include <chrono>
#include <cstdio>

#include "core/game_controller.h"
#include "core/gameplay_manager.h"
#include "core/main_controller.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/time/random.h"
#include "model/main_model.h"
#include "scenes/menu_scene.h"
#include "sim/arena_driver.h"
#include "sim/menu_driver.h"
#include "sim/race_driver.h"
#include "sim/tutorial_driver.h"
#include "ui/match/popup_lose.h"

namespace game {

using namespace engine;

namespace {
// A career starts as a new player's first launch: a fresh profile plays the tutorial first.
StartOptions CareerStart(const SimOptions& options) {
    StartOptions start = options.ToStartOptions();
    start.tutorialDone = false;
    return start;
}
}  // namespace

CareerRunner::CareerRunner(const SimOptions& options) : start(CareerStart(options)), seed(options.seed) {
    // The order is the priority, since DriverFor stops at the first driver that claims a scene:
    // the tutorial's is asked before the race's, the menu's and the arena's.
    drivers.push_back(std::make_unique<TutorialDriver>());
    drivers.push_back(std::make_unique<RaceDriver>());
    drivers.push_back(std::make_unique<MenuDriver>());
    drivers.push_back(std::make_unique<ArenaDriver>());
    auto platform = std::make_unique<HeadlessPlatform>();
    platform->SetClock([this] {
        const auto played = std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(clockSeconds));
        // With 90.5 seconds played the game reads 00:01:30.5 on the starting day, however long the
        // machine took.
        return std::chrono::system_clock::time_point(std::chrono::seconds(CLOCK_START)) + played;
    });
    Platform::Install(std::move(platform));
    // A flag and not a count: Finish doubles the heads once, and an event without a match under
    // way leaves it false.
    subscriptions.Add(GameController::x2HeadEvent, [this] { doubledHeads = current.has_value(); });
    subscriptions.Add(GameController::updateKeyTreasureEvent, [this](int delta) {
        if (current && delta > 0) current->keysEarned += delta;
    });
    subscriptions.Add(GameController::closeTreasureEvent, [this] {
        if (current) current->chestOpened = true;
    });
    // Counted with or without a match under way, so coins spent in the shop before Play go to the
    // report with the match that follows. A delta of -30 adds 30 to coinsSpent.
    subscriptions.Add(MainController::updateCoinEvent, [this](int delta) {
        (delta > 0 ? coinsEarned : coinsSpent) += delta > 0 ? delta : -delta;
    });
    // Nothing the career plays is ever drawn.
    engine->drawing.drawsFrames = false;
    // The clock and the subscriptions are in place by now, so what the game reads or announces
    // while booting already goes through them.
    GameStart::Boot(start);
    // No ad network runs here: the game plays with ads switched off, where what a rewarded ad would pay
    // for is given at once and the end of a match shows no interstitial.
    MainModel::hasAds = false;
    // The remote configuration's number of matches between bonus races, as a fetch would set it.
    if (options.raceEvery) MainModel::minigameDuration = *options.raceEvery;
    engine->sceneManager.LoadSceneNow(GameStart::FIRST_SCENE);
}

// The clock reads this runner's time: the platform gets its own clock back before the runner goes.
CareerRunner::~CareerRunner() { Platform::Install(nullptr); }

void CareerRunner::AddDriver(std::unique_ptr<SceneDriver> driver) {
    drivers.insert(drivers.begin(), std::move(driver));
}

SceneDriver* CareerRunner::DriverFor(Scene& scene) const {
    for (const auto& driver : drivers)
        if (driver->Drives(scene)) return driver.get();
    return nullptr;
}

void CareerRunner::MatchStarting() {
    // The index comes from the report's size, so a career continued with 3 matches behind it and
    // seed 100 plays match 3 with seed 103.
    current = CareerMatch{};
    current->match = nextIndex;
    current->seed = seed + static_cast<std::uint64_t>(nextIndex);
    doubledHeads = false;
    // The menu is still the active scene when Play is pressed; if this stayed true from the last
    // match, the new one would be finished on the next frame.
    leftMenu = false;
    Random::InitState(current->seed);
}

void CareerRunner::PlaysTutorial() {
    if (current) current->tutorial = true;
}

void CareerRunner::PlaysBonusRace() {
    if (current) current->bonusRace = true;
}

void CareerRunner::Bought(const std::string& kind, int type, int price) {
    // Held here until Finish, because the match this index names has no entry in the report yet.
    bought.push_back({nextIndex, kind, type, price});
}

bool CareerRunner::Play(int count, CareerReport& report) {
    const auto wallStart = std::chrono::steady_clock::now();
    const size_t target = report.matches.size() + static_cast<size_t>(count);
    bool stalled = false;
    // Picks up the clock where the report's matches left it. Only match time is added later, so
    // the clock stands still in the menu before Play.
    double played = report.simSeconds();
    while (report.matches.size() < target && !stalled) {
        nextIndex = static_cast<int>(report.matches.size());
        clockSeconds = played + (current ? current->simSeconds : 0);
        Scene& scene = SceneManager::GetActiveScene();
        const bool inMenu = scene.buildIndex() == MenuScene::BUILD_INDEX;
        if (current && !inMenu) leftMenu = true;
        if (current && inMenu && leftMenu) {
            // Must come before Finish, which empties `current`.
            played += current->simSeconds;
            Finish(report);
            // Starts the pass again so that nextIndex names the next match before the menu's
            // driver can buy anything, and so that the loop ends here once the target is reached.
            continue;
        }
        if (SceneDriver* driver = DriverFor(scene)) driver->Update(scene, *this);
        engine->Step(STEP);
        // Comes after the driver's update, so a frame in which Play was pressed already counts
        // toward the new match.
        stalled = Stalled(scene);
    }
    report.wallMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    return !stalled;
}

// A match cycle may last the match's length and STALL_SECONDS more; so may the menu before Play.
bool CareerRunner::Stalled(const Scene& scene) {
    idleFrames = current ? 0 : idleFrames + 1;
    if (current) ++current->frames;
    if (current) current->simSeconds += STEP;
    const long long frames = current ? current->frames : idleFrames;
    // With a session of 60 seconds the limit is 180 simulated seconds, about 10,800 frames.
    const long long limit = static_cast<long long>((MainModel::sessionTime + STALL_SECONDS) / STEP);
    if (frames <= limit) return false;
    std::fprintf(stderr, "career: match %d stalled on the scene \"%s\"\n", nextIndex, scene.name().c_str());
    return true;
}

void CareerRunner::Finish(CareerReport& report) {
    CareerMatch finished = *current;
    // Emptied before the rest is booked, so events raised from here on no longer touch this match.
    current.reset();
    const MatchState& match = MainModel::match;
    finished.won = match.isWin;
    finished.highestRank = match.highestRank;
    finished.kills = match.killInSession;
    // The flag is applied to the match's own heads: 7 become 14 when the double was taken.
    finished.heads = PopupLose::MatchHeads() * (doubledHeads ? 2 : 1);
    finished.bossKills = match.bossKilledInSession;
    finished.keysHeld = MainModel::keyTreasure;
    finished.coinsAfter = MainModel::totalCoin;
    report.coinsEarned += coinsEarned;
    report.coinsSpent += coinsSpent;
    coinsEarned = coinsSpent = 0;
    report.purchases.insert(report.purchases.end(), bought.begin(), bought.end());
    bought.clear();
    report.Add(std::move(finished), MainModel::unlockedFishes, MainModel::unlockedSwords,
               MainModel::gotBosses);
    // Called after Add, so the listener gets the record as the report holds it.
    if (onMatch) onMatch(report.matches.back());
}

}  // namespace game
