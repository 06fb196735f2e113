#include "sim/sim_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace game {

std::optional<SimOptions> SimOptions::Parse(int argc, const char* const* argv, int& exitCode) {
    SimOptions o;
    int bots = -1;
    CLI::App app{"reefblade-sim: plays whole arena matches headless with an autopilot for the player"};
    app.add_option("--matches", o.matches, "Number of matches")->check(CLI::Range(1, 1000000));
    app.add_option("--seed", o.seed, "Seed of the first match (match i uses seed + i)");
    app.add_flag("--json", o.json, "One JSON object per line");
    app.add_option("--data-dir", o.dataDir, "Keep the profile in this directory instead of in memory");
    app.add_option("--bots", bots, "Number of bots (stress mode)")->check(CLI::Range(0, 1000000));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "reefblade-sim: %s\n", e.what());
        exitCode = 2;
        return std::nullopt;
    }
    if (bots >= 0) o.bots = bots;
    exitCode = 0;
    return o;
}

}  // namespace game
