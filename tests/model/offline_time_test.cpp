/*
 * Checks the two halves of the offline reward: turning seconds away into coins, and turning a
 * stored moment back into seconds away.
 */
#include "model/offline_time.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using game::OfflineTime;

namespace {

// A fixed present keeps the expected differences exact whatever the clock says.
constexpr std::int64_t NOW = 1'800'000'000;

struct AwayCase {
    std::int64_t seconds;
    int coins;
};

TEST(OfflineTimeTest, OneCoinPerFullMinuteBeyondTheFirstHour) {
    // The first 3600 seconds are free and the rest is cut to whole minutes: 3659 leaves 59 seconds
    // and no coin, 25 hours leave 86400 seconds and 1440 coins. Huge spans stop at INT_MAX instead
    // of wrapping.
    const std::vector<AwayCase> cases{
        {0, 0},     {3600, 0},         {3659, 0}, {3660, 1},           {3661, 1},
        {7200, 60}, {25 * 3600, 1440}, {-5, 0},   {INT64_MAX, INT_MAX}};
    for (const AwayCase& c : cases)
        EXPECT_EQ(OfflineTime::Coins(c.seconds), c.coins) << c.seconds << " s away";
}

// An empty optional means no usable moment, which differs from 0 seconds passed.
struct StoredCase {
    std::string stored;
    std::optional<std::int64_t> passed;
};

// What was written reads back; anything else, or a moment after now, gives no time away at all.
TEST(OfflineTimeTest, OnlyAStoredMomentBeforeNowCounts) {
    const std::vector<StoredCase> cases{{OfflineTime::Format(NOW - 7200), 7200},
                                        {OfflineTime::Format(NOW), 0},
                                        {"", std::nullopt},
                                        {OfflineTime::Format(NOW + 1), std::nullopt},
                                        {"12/25/2026 10:00:00", std::nullopt},
                                        {"1700000000x", std::nullopt},
                                        {" 1700000000", std::nullopt},
                                        {"99999999999999999999999", std::nullopt},
                                        {"1e9", std::nullopt}};
    for (const StoredCase& c : cases)
        EXPECT_EQ(OfflineTime::PassedSeconds(c.stored, NOW), c.passed) << c.stored;
}

}  // namespace
