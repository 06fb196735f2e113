#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/object/event.h"
#include "scenes/game_start.h"
#include "sim/career_report.h"
#include "sim/scene_driver.h"
#include "sim/sim_options.h"

namespace game {

// Plays a career headless: match after match on ONE profile, along the path a player takes in the window.
// It boots the game (GameStart::Boot), opens the loading screen, and from then on only looks at the screen
// and presses buttons, through its scene drivers (see SceneDriver): the menu's (the shop, then Play and the
// lobby) and the arena's (the autopilot, then the end of the match: the boss offer, the treasure chest, the
// results and the unlock popup, Home). Everything a match books is booked by the game itself.
//
// Match i is seeded with seed + i as Play is pressed, and the game's clock is the career's own (a fixed
// day plus the time played), so the same arguments give the same career. With a data directory the profile
// lives on disk as the game keeps it: a career stopped after K matches and continued by a new runner on
// the same directory (with the report so far) plays on exactly as one run would have.
class CareerRunner : private CareerPlay {
public:
    static constexpr float STEP = 1.0f / 60.0f;
    // The day the career's clock starts on (seconds since the epoch: 2026-01-01 00:00 UTC).
    static constexpr long long CLOCK_START = 1767225600;
    // A match cycle (menu, lobby, match, end chain) that lasts longer than the match's length and this many
    // seconds more has stalled on a screen the drivers cannot lead on from.
    static constexpr int STALL_SECONDS = 120;

    explicit CareerRunner(const SimOptions& options);
    ~CareerRunner() override;
    CareerRunner(const CareerRunner&) = delete;
    CareerRunner& operator=(const CareerRunner&) = delete;

    // Puts `driver` before the drivers already there: it gets the scenes it claims first.
    void AddDriver(std::unique_ptr<SceneDriver> driver);
    // Plays `count` more matches, each added to `report` when the menu shows again after it (`report`
    // holds the matches already played on this profile, none for a new career). Returns false, naming the
    // screen on stderr, when a match stalled.
    bool Play(int count, CareerReport& report);
    // Each finished match, as it is added (for printing as the career goes).
    std::function<void(const CareerMatch&)> onMatch;

private:
    void MatchStarting() override;
    void Bought(const std::string& kind, int type, int price) override;
    void PlaysTutorial() override;
    void PlaysBonusRace() override;
    // Counts the frame just stepped; true when the match (or the menu before it) has stalled.
    bool Stalled(const engine::Scene& scene);
    void Finish(CareerReport& report);
    SceneDriver* DriverFor(engine::Scene& scene) const;

    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    StartOptions start;
    std::uint64_t seed;
    std::vector<std::unique_ptr<SceneDriver>> drivers;
    double clockSeconds = 0;  // the career's time played, which the game's clock shows
    // The match under way: its record, and what the hubs announced during it.
    std::optional<CareerMatch> current;
    int nextIndex = 0;
    bool leftMenu = false;     // the match under way has left the menu (so the menu showing again ends it)
    long long idleFrames = 0;  // frames without a match under way
    bool doubledHeads = false;
    std::vector<CareerPurchase> bought;
    int coinsEarned = 0, coinsSpent = 0;
    engine::Subscriptions subscriptions;
};

}  // namespace game
