/*
 * Turns the command line into SimOptions, and those into the StartOptions the game launches with.
 * Parse binds most options straight to the fields of a fresh SimOptions, and passes two through
 * plain ints that become optionals after parsing. ToStartOptions copies only what the launch
 * needs; counts such as matches, frames and career stay behind in SimOptions.
 */
#include "sim/sim_options.h"

#include <CLI/CLI.hpp>

#include "sim/command_line.h"

namespace game {

StartOptions SimOptions::ToStartOptions() const {
    StartOptions start;
    start.dataDir = dataDir;
    // The empty directory is itself the switch for the in-memory profile, so the two fields cannot
    // disagree.
    start.memoryProfile = dataDir.empty();
    start.seed = seed;
    start.sound = false;
    start.bots = bots;
    start.analyticsOut = analyticsOut;
    start.offline = offline;
    start.tutorialDone = true;
    return start;
}

std::optional<SimOptions> SimOptions::Parse(int argc, const char* const* argv, int& exitCode) {
    SimOptions o;
    // -1 marks an option that was not given, which keeps it apart from a typed 0: `--bots 0` ends
    // as an optional holding 0, no `--bots` as an empty one.
    int bots = -1;
    CLI::App app{"reefblade-sim: plays whole arena matches headless with an autopilot for the player"};
    // Options take these defaults when they are added, so this must come before the first
    // add_option; the help then shows each initial value.
    app.option_defaults()->always_capture_default();
    app.add_option("--matches", o.matches, "Number of matches")->check(CLI::Range(1, 1000000));
    app.add_option("--seed", o.seed, "Seed of the first match (match i uses seed + i)");
    app.add_flag("--json", o.json, "One JSON object per line");
    app.add_option("--data-dir", o.dataDir, "Keep the profile in this directory instead of in memory");
    app.add_option("--bots", bots, "Number of bots (stress mode; -1: the arena's own number)")
        ->check(CLI::Range(0, 1000000));
    app.add_option("--analytics-out", o.analyticsOut,
                   "Append the analytics events to this file (empty: none)");
    app.add_flag("--offline", o.offline, "Play as a device without any network");
    app.add_flag("--immortal", o.immortal, "The player's fish cannot die");
    app.add_option("--frames", o.frames,
                   "Bench: play one match and time this many frames once every bot has spawned (0: off)")
        ->check(CLI::Range(0, 10000000));
    app.add_option("--career", o.career,
                   "Play this many matches on one profile through the menu, the lobby, the match, the "
                   "end of the match and the shop, and report the progression (0: off)")
        ->check(CLI::Range(0, 1000000));
    int raceEvery = -1;
    app.add_option("--race-every", raceEvery,
                   "Career: matches between bonus races, as the remote configuration's value sets it (-1: "
                   "the built-in value)")
        ->check(CLI::Range(-1, 1000000));
    // The bound variables get their typed values during this call, so the copies into the
    // optionals have to come after it.
    if (!ParseCommandLine(app, argc, argv, "reefblade-sim", exitCode)) return std::nullopt;
    if (bots >= 0) o.bots = bots;
    if (raceEvery >= 0) o.raceEvery = raceEvery;
    return o;
}

}  // namespace game
