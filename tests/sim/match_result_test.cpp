/*
 * Follows the revive counts of three made-up matches into the JSON and text reports, first of a
 * single match and then of the whole run.
 */
#include "sim/match_result.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Every match reports its revives beside the fields it always had, and the summary sums them.
TEST(MatchResultTest, RevivesAreReportedPerMatchAndSummed) {
    std::vector<game::MatchResult> results(3);
    const int revives[] = {1, 0, 2};
    for (size_t i = 0; i < results.size(); ++i) {
        results[i].match = static_cast<int>(i);
        results[i].revives = revives[i];
        // Deaths are 2, 1 and 3, one more than the revives of each match, so a report that mixed
        // up the two fields would fail the checks below.
        results[i].deaths = revives[i] + 1;
    }
    auto match = nlohmann::json::parse(results[2].ToJson());
    for (const char* field : {"match", "seed", "won", "highestRank", "kills", "deaths", "revives", "points",
                              "bossKills", "keys", "simSeconds", "frames", "wallMs"})
        EXPECT_TRUE(match.contains(field)) << field;
    EXPECT_EQ(match["revives"], 2);
    EXPECT_NE(results[2].ToText().find("revives 2"), std::string::npos) << results[2].ToText();
    auto summary = nlohmann::json::parse(game::SimSummary::ToJson(results))["summary"];
    EXPECT_EQ(summary["totalRevives"], 3);
    // The mean is taken over all three matches, the one without a revive included: (1 + 0 + 2) / 3
    // = 1.
    EXPECT_DOUBLE_EQ(summary["meanRevives"].get<double>(), 1.0);
    EXPECT_NE(game::SimSummary::ToText(results).find("revives 3"), std::string::npos);
}

}  // namespace
