// reefblade-sim: plays whole arena matches headless and prints one line per match and a summary.
#include <cstdio>
#include <vector>

#include "sim/match_runner.h"
#include "sim/sim_options.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = game::SimOptions::Parse(argc, argv, exitCode);
    if (!options) return exitCode;
    game::MatchRunner runner(*options);
    if (options->frames > 0) {
        game::SteadyFrames bench = runner.TimeSteadyFrames(options->frames);
        std::puts((options->json ? bench.ToJson() : bench.ToText()).c_str());
        return 0;
    }
    std::vector<game::MatchResult> results;
    for (int i = 0; i < options->matches; ++i) {
        results.push_back(runner.Run(i));
        std::puts((options->json ? results.back().ToJson() : results.back().ToText()).c_str());
        std::fflush(stdout);
    }
    std::puts(
        (options->json ? game::SimSummary::ToJson(results) : game::SimSummary::ToText(results)).c_str());
    return 0;
}
