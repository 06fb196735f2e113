/*
 * Checks how the simulator's command line becomes a SimOptions: one call that sets many options at
 * once, and a list of bad calls that must each be refused. Both go through the shared command line
 * helpers, which take the options type as a template argument.
 */
#include "sim/sim_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/command_line_check.h"

using game::SimOptions;

namespace {

// The result is empty when no options come back, so tests check it before reading a field; the
// exit code comes back through `code`.
std::optional<SimOptions> Parse(std::vector<const char*> args, int& code) {
    return test::ParseArguments<SimOptions>("reefblade-sim", std::move(args), code);
}

TEST(SimOptionsTest, ReadsEveryOption) {
    // Starts at a value the test does not expect, so the check for 0 shows that parsing set it.
    int code = -1;
    auto o = Parse({"--matches", "20", "--seed", "7", "--json", "--bots", "2000", "--data-dir", "/tmp/x",
                    "--analytics-out", "/tmp/a.jsonl", "--offline", "--immortal", "--frames", "300",
                    "--career", "200", "--race-every", "0"},
                   code);
    ASSERT_TRUE(o);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(o->matches, 20);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_TRUE(o->json);
    EXPECT_EQ(o->bots, 2000);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->analyticsOut, "/tmp/a.jsonl");
    EXPECT_TRUE(o->offline);
    EXPECT_TRUE(o->immortal);
    EXPECT_EQ(o->frames, 300);
    EXPECT_EQ(o->career, 200);
    EXPECT_EQ(o->raceEvery, 0) << "0 is a race before every match, not the built-in value";
}

TEST(SimOptionsTest, BadArgumentsGiveOneLineAndExitCodeTwo) {
    // Each inner list is one command line: numbers out of range, words where a number belongs, an
    // unknown option, and an option without its value. Zero is refused for --matches although
    // --race-every takes it.
    test::ExpectEveryRefused<SimOptions>("reefblade-sim", {{"--matches", "0"},
                                                           {"--matches", "many"},
                                                           {"--bots", "-3"},
                                                           {"--frames", "-1"},
                                                           {"--career", "-2"},
                                                           {"--career", "some"},
                                                           {"--race-every", "-2"},
                                                           {"--frobnicate"},
                                                           {"--seed"}});
}

}  // namespace
