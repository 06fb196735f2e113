/*
 * Checks how command-line arguments become the game's options: values read into their fields, the
 * defaults, the refusals, the first scene, the help text and the settings of a screenshot tour.
 * Apart from the refusals, which use a shared check, the tests go through one helper that returns
 * the parsed options, or nothing, and reports an exit code through its reference argument.
 */
#include "app/game_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/command_line_check.h"

using game::GameOptions;

namespace {

std::optional<GameOptions> Parse(std::vector<const char*> args, int& code) {
    return test::ParseArguments<GameOptions>("reefblade", std::move(args), code);
}

TEST(GameOptionsTest, ReadsEveryOption) {
    // Starting at -1 means the later check for 0 can pass only if parsing set the code.
    int code = -1;
    // The window size differs from the default 1600x900, so an ignored --window would fail the
    // checks below.
    auto o = Parse({"--data-dir",
                    "/tmp/d",
                    "--content",
                    "/tmp/c",
                    "--seed",
                    "9",
                    "--window",
                    "800x600",
                    "--fullscreen",
                    "--screenshot",
                    "/tmp/s.png",
                    "--frames",
                    "30",
                    "--gallery",
                    "fish:Swim_fast",
                    "--autopilot",
                    "--bench-frames",
                    "600",
                    "--analytics-out",
                    "/tmp/a.jsonl",
                    "--remote-config",
                    "http://127.0.0.1:1/rc.json",
                    "--offline"},
                   code);
    // Stops the test here on a refusal, since the lines below dereference the optional.
    ASSERT_TRUE(o);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(o->start.dataDir, "/tmp/d");
    EXPECT_EQ(o->start.contentDir, "/tmp/c");
    EXPECT_EQ(o->start.seed, 9u);
    // The single argument "800x600" is split at the "x" to fill both fields.
    EXPECT_EQ(o->window.width, 800);
    EXPECT_EQ(o->window.height, 600);
    EXPECT_TRUE(o->window.fullscreen);
    EXPECT_EQ(o->window.screenshot, "/tmp/s.png");
    EXPECT_EQ(o->window.frames, 30);
    EXPECT_EQ(o->gallery, "fish:Swim_fast");
    EXPECT_TRUE(o->autopilot);
    EXPECT_EQ(o->window.benchFrames, 600);
    EXPECT_EQ(o->start.analyticsOut, "/tmp/a.jsonl");
    EXPECT_EQ(o->start.remoteConfig, "http://127.0.0.1:1/rc.json");
    EXPECT_TRUE(o->start.offline);
}

TEST(GameOptionsTest, DefaultsPlayTheGameInAWindow) {
    int code = -1;
    // An empty argument list is a valid command line, so it must give options rather than a
    // refusal.
    auto o = Parse({}, code);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->window.width, 1600);
    EXPECT_EQ(o->window.height, 900);
    EXPECT_TRUE(o->gallery.empty());
    EXPECT_FALSE(o->start.memoryProfile) << "the window keeps the player's profile on disk";
    EXPECT_TRUE(o->start.sound);
    EXPECT_TRUE(o->start.analytics) << "the game logs its events to the data directory";
    EXPECT_TRUE(o->start.remoteFetch);
    EXPECT_FALSE(o->start.offline);
}

// The rows cover an unknown option, malformed or out-of-range values, a missing value and a stray
// word. 2000000000 still fits a 32-bit int (at most 2147483647), so its refusal has to come from a
// limit on the frame count rather than from overflow. Scene 4 is one past the last scene, 3, and
// "menu" shows that a name is not accepted in place of a number.
TEST(GameOptionsTest, BadArgumentsGiveOneLineAndExitCodeTwo) {
    test::ExpectEveryRefused<GameOptions>("reefblade", {{"--frobnicate"},
                                                        {"--window", "big"},
                                                        {"--window", "0x600"},
                                                        {"--window", "800x600x2"},
                                                        {"--window", "100000x600"},
                                                        {"--bench-frames", "2000000000"},
                                                        {"--frames", "2000000000"},
                                                        {"--frames", "0"},
                                                        {"--bench-frames", "-1"},
                                                        {"--seed", "soon"},
                                                        {"--seed"},
                                                        {"--scene", "-1"},
                                                        {"--scene", "4"},
                                                        {"--scene", "menu"},
                                                        {"stray"}});
}

// The window opens on the loading screen; --scene opens any scene the game has; the autopilot's demo plays
// in the arena unless a scene is named.
TEST(GameOptionsTest, TheSceneTheWindowOpens) {
    struct Case {
        std::vector<const char*> args;
        int scene;
    };
    // clang-format off
    const std::vector<Case> cases{
        {{}, 0},
        {{"--scene", "0"}, 0},
        {{"--scene", "1"}, 1},
        {{"--scene", "2"}, 2},
        {{"--scene", "3"}, 3},
        {{"--autopilot"}, 3},
        {{"--autopilot", "--scene", "1"}, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        int code = -1;
        auto o = Parse(c.args, code);
        ASSERT_TRUE(o);
        // The scene is worked out from the options together: --autopilot alone gives 3, but
        // followed by --scene 1 it gives 1. A failure is labelled with the row's last argument, so
        // that last row would print "1".
        EXPECT_EQ(o->FirstScene(), c.scene) << (c.args.empty() ? "no arguments" : c.args.back());
    }
}

TEST(GameOptionsTest, HelpNamesTheGalleriesAndTheDefaults) {
    int code = -1;
    // Capture has to begin before parsing, because the help text is printed during the call.
    testing::internal::CaptureStdout();
    auto o = Parse({"--help"}, code);
    std::string help = testing::internal::GetCapturedStdout();
    // Help yields no options, just as a refusal does; the exit code of 0 instead of 2 tells the
    // two apart.
    EXPECT_FALSE(o);
    EXPECT_EQ(code, 0);
    for (const char* text : {"fish, sword, key, cage", "mermaid", "fish:Swim_fast", "sprites:", "1600x900"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

}  // namespace

// The tour's pictures never depend on the player's saved profile, the network or an ad, and it writes
// nothing of its own into the profile; the game itself keeps all of them.
TEST(GameOptionsTest, TheScreenshotTourRunsOnAProfileOfItsOwnWithoutAdsOrReports) {
    int code = -1;
    // Both command lines in this test name the same data directory, so --screenshots alone
    // accounts for the settings that differ.
    auto tour = Parse({"--screenshots", "/tmp/tour", "--data-dir", "/tmp/d"}, code);
    ASSERT_TRUE(tour);
    EXPECT_EQ(tour->screenshots, "/tmp/tour");
    EXPECT_TRUE(tour->start.memoryProfile);
    EXPECT_FALSE(tour->start.ads);
    EXPECT_FALSE(tour->start.analytics);
    EXPECT_FALSE(tour->start.remoteFetch);
    auto game = Parse({"--data-dir", "/tmp/d"}, code);
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->screenshots.empty());
    EXPECT_FALSE(game->start.memoryProfile);
    EXPECT_TRUE(game->start.ads && game->start.analytics && game->start.remoteFetch);
}
