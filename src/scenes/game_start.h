#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// How a run of the game starts: where the profile and the content live, the seed, and what it plays.
struct StartOptions {
    std::string dataDir;         // empty: the XDG data directory
    bool memoryProfile = false;  // the profile lives in memory only (simulated careers)
    std::string contentDir;      // empty: next to the program, or the source tree's
    std::uint64_t seed = 0;      // 0: from the clock
    bool sound = true;           // make the clips (off the main thread); without, every sound plays silently
    bool ads = false;            // run the ad network and the advertising manager (the game's window)
    std::optional<int> bots;     // bots per match instead of the arena's own number (stress runs)
    // Analytics events go to this file; empty: to analytics.jsonl in the data directory when `analytics`,
    // else nowhere. Off unless asked, so the simulator and the tests write nothing.
    std::string analyticsOut;
    bool analytics = false;
    // Where the remote configuration is fetched from (a file or an http:// address); empty:
    // remote_config.json in the data directory. Without `remoteFetch` the built-in values hold.
    std::string remoteConfig;
    bool remoteFetch = false;
    bool offline = false;  // the game sees no network at all
    // The profile counts the tutorial as done (stored in it at start-up): every arena is a plain match from
    // the first. The simulator's matches and the screenshots and tests of other screens; a first run of the
    // game leaves it off and plays the tutorial.
    bool tutorialDone = false;
};

// The one start-up of every program that plays the game: the window, the simulator and the tests that play
// scenes. Boot runs, in this order: the data and content directories and the seed; the profile store; the
// art and the voice lines (once per process); the model's start-up load (tables, profile, flags, region); the
// event log and the network switch; the managers kept across scenes (each built once, the sound manager's
// synthesis and the remote configuration's fetch started with it; the ad network and advertising); the game's
// scenes. An engine must exist; the caller then loads FIRST_SCENE.
class GameStart {
public:
    GameStart() = delete;

    // The loading screen, which opens the menu, or the arena with the tutorial while the profile has not
    // finished it. The simulator loads the arena.
    static const int FIRST_SCENE;

    static void Boot(const StartOptions& options);
    // Installs the profile store the options name and reads the profile from it: a first-run profile in
    // memory, or the stored one read again. The simulator starts every match on a new career this way.
    static void LoadProfile(const StartOptions& options);
};

}  // namespace game
