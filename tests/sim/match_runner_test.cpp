#include "sim/match_runner.h"

#include <gtest/gtest.h>

namespace {

// Two runs of the same match give the same match, wall time apart.
TEST(MatchRunnerTest, SameSeedSameMatch) {
    game::SimOptions options;
    options.seed = 11;
    game::MatchRunner runner(options);
    game::MatchResult a = runner.Run(0);
    game::MatchResult b = runner.Run(0);
    a.wallMs = b.wallMs = 0;
    EXPECT_EQ(a.ToJson(), b.ToJson());
    EXPECT_GT(a.frames, 60) << "a match lasts more than a second";
    EXPECT_LE(a.simSeconds, 90.5);
    EXPECT_GE(a.highestRank, 1);
    EXPECT_LE(a.highestRank, 10);
}

}  // namespace
