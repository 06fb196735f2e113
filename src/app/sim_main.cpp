// reefblade-sim: plays whole arena matches headless and prints one line per match and a summary; with
// --career, one profile through the whole meta-game and its progression.
#include <cstdio>
#include <vector>

#include "sim/career_file.h"
#include "sim/career_runner.h"
#include "sim/match_runner.h"
#include "sim/sim_options.h"

namespace {

// With a data directory the career goes on from the report kept there, and keeps it after every match.
int PlayCareer(const game::SimOptions& options) {
    game::CareerRunner runner(options);
    game::CareerReport report = game::CareerFile::Load(options.dataDir);
    runner.onMatch = [&options, &report](const game::CareerMatch& match) {
        std::puts((options.json ? match.ToJson() : match.ToText()).c_str());
        std::fflush(stdout);
        if (!options.dataDir.empty()) game::CareerFile::Save(options.dataDir, report);
    };
    const bool finished = runner.Play(options.career, report);
    std::puts((options.json ? report.SummaryJson() : report.SummaryText()).c_str());
    return finished ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = game::SimOptions::Parse(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->career > 0) return PlayCareer(*options);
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
