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

// The bench waits for the whole crowd, then times exactly the frames asked for.
TEST(MatchRunnerTest, TheBenchTimesTheAskedFramesOnceEveryBotHasSpawned) {
    game::SimOptions options;
    options.bots = 4;
    options.immortal = true;
    game::MatchRunner runner(options);
    game::SteadyFrames bench = runner.TimeSteadyFrames(30);
    EXPECT_EQ(bench.frameMs.size(), 30u);
    EXPECT_GE(bench.spawnFrames, 4) << "one bot a frame";
    EXPECT_GE(bench.fish, 5) << "the bots and the player";
    EXPECT_LE(bench.Quantile(0.5), bench.Quantile(1));
}

// The points are read as the match ends: a won match whose end clears the arena at once (the player freed
// the caged boss, whose offer comes first) still reports what the player scored.
TEST(MatchRunnerTest, AWonMatchReportsThePointsScored) {
    game::SimOptions options;
    options.seed = 8;
    game::MatchRunner runner(options);
    game::MatchResult result = runner.Run(0);
    ASSERT_GT(result.kills, 0);
    EXPECT_GT(result.points, 0);
}

// Seed 5's fish dies once, is revived through the offer and plays on to the clock: a death that is revived
// does not end the match, and it is reported.
TEST(MatchRunnerTest, ARevivedFishPlaysOnToTheEndOfTheClock) {
    game::SimOptions options;
    options.seed = 5;
    game::MatchRunner runner(options);
    game::MatchResult result = runner.Run(0);
    ASSERT_EQ(result.deaths, 1);
    EXPECT_EQ(result.revives, 1);
    EXPECT_GE(result.simSeconds, 89.9) << "the clock ended the match, not the death";
}

}  // namespace
