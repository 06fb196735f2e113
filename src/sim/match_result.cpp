/*
 * Formats match results for output, as JSON or as aligned text, one match at a time or summed over
 * a run. Both summaries build the same Totals first, so their figures come from the same sums and
 * differ only in rounding and in which fields they show.
 */
#include "sim/match_result.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace game {

std::string MatchResult::ToJson() const {
    // ordered_json keeps the keys in the order written here; the plain json type would sort them
    // by name.
    nlohmann::ordered_json j{{"match", match},
                             {"seed", seed},
                             {"won", won},
                             {"highestRank", highestRank},
                             {"kills", kills},
                             {"deaths", deaths},
                             {"revives", revives},
                             {"points", points},
                             {"bossKills", bossKills},
                             {"keys", keys},
                             {"simSeconds", simSeconds},
                             {"frames", frames},
                             {"wallMs", wallMs}};
    // Without an indent argument dump writes no line breaks, so each match is one line.
    return j.dump();
}

std::string MatchResult::ToText() const {
    return fmt::format(
        "match {:>4}  seed {:>6}  {}  rank {:>2}  kills {:>3}  deaths {:>2}  revives {}  points {:>5}  "
        "bosses {}"
        "  keys {}  {:.1f} s  {} frames  {:.1f} ms",
        match, seed, won ? "WIN " : "loss", highestRank, kills, deaths, revives, points, bossKills, keys,
        simSeconds, frames, wallMs);
}

namespace {
struct Totals {
    // Sums are doubles, although most fields are integers, so that the means keep their fractions.
    double wins = 0, rank = 0, kills = 0, deaths = 0, revives = 0, points = 0, bossKills = 0, keys = 0,
           simSeconds = 0, wallMs = 0;
    long long frames = 0;
    size_t n = 0;

    explicit Totals(const std::vector<MatchResult>& results) : n(results.size()) {
        for (const MatchResult& r : results) {
            // A win adds 1 and a loss 0, so the mean of this sum is the win rate: 3 wins in 4
            // matches give 0.75.
            wins += r.won;
            rank += r.highestRank;
            kills += r.kills;
            deaths += r.deaths;
            revives += r.revives;
            points += r.points;
            bossKills += r.bossKills;
            keys += r.keys;
            simSeconds += r.simSeconds;
            wallMs += r.wallMs;
            frames += r.frames;
        }
    }
    // An empty run gives 0 and not a division by zero.
    double Mean(double total) const { return n ? total / static_cast<double>(n) : 0; }
    // Simulated seconds per wall second.
    double RealTimeFactor() const { return wallMs > 0 ? simSeconds / (wallMs / 1000.0) : 0; }
};
}  // namespace

std::string SimSummary::ToJson(const std::vector<MatchResult>& results) {
    Totals t(results);
    nlohmann::ordered_json s{{"matches", t.n},
                             {"winRate", t.Mean(t.wins)},
                             {"meanHighestRank", t.Mean(t.rank)},
                             {"meanKills", t.Mean(t.kills)},
                             {"meanDeaths", t.Mean(t.deaths)},
                             {"totalRevives", t.revives},
                             {"meanRevives", t.Mean(t.revives)},
                             {"meanPoints", t.Mean(t.points)},
                             {"meanBossKills", t.Mean(t.bossKills)},
                             {"meanKeys", t.Mean(t.keys)},
                             {"meanSimSeconds", t.Mean(t.simSeconds)},
                             {"totalFrames", t.frames},
                             {"realTimeFactor", t.RealTimeFactor()}};
    return nlohmann::ordered_json{{"summary", s}}.dump();
}

std::string SimSummary::ToText(const std::vector<MatchResult>& results) {
    Totals t(results);
    return fmt::format(
        "{} matches: win rate {:.0f}%, best rank {:.2f}, kills {:.2f}, deaths {:.2f}, revives {:.0f}, "
        "points {:.0f}, bosses {:.2f}, keys {:.2f}; {} frames, {:.0f}x real time",
        t.n, 100 * t.Mean(t.wins), t.Mean(t.rank), t.Mean(t.kills), t.Mean(t.deaths), t.revives,
        t.Mean(t.points), t.Mean(t.bossKills), t.Mean(t.keys), t.frames, t.RealTimeFactor());
}

}  // namespace game
