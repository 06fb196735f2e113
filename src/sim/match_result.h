#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// What one simulated match produced.
struct MatchResult {
    int match = 0;
    std::uint64_t seed = 0;
    bool won = false;
    int highestRank = 10;
    int kills = 0;
    int deaths = 0;
    int revives = 0;
    int points = 0;
    int bossKills = 0;
    int keys = 0;
    double simSeconds = 0;
    long long frames = 0;
    double wallMs = 0;

    std::string ToJson() const;
    std::string ToText() const;
};

// Means and totals over a run of matches.
struct SimSummary {
    static std::string ToJson(const std::vector<MatchResult>& results);
    static std::string ToText(const std::vector<MatchResult>& results);
};

}  // namespace game
