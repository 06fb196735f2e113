/*
 * Runs ParseCommandLine on made-up argument lists and checks whether the program goes on, its exit
 * code and what it prints. Parse builds a fresh app for each call and captures both output streams
 * around it, so a test reads everything from one Outcome.
 */
#include "sim/command_line.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Outcome {
    bool goOn;
    int exitCode;
    std::string out;
    std::string err;
};

Outcome Parse(std::vector<const char*> args) {
    // By convention argv[0] is the program's name, so tests list only what follows it.
    args.insert(args.begin(), "fishy");
    CLI::App app{"fishy: a program"};
    int count = 0;
    app.add_option("--count", count, "How many");
    Outcome o{};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    o.goOn = game::ParseCommandLine(app, static_cast<int>(args.size()), args.data(), "fishy", o.exitCode);
    o.err = testing::internal::GetCapturedStderr();
    o.out = testing::internal::GetCapturedStdout();
    return o;
}

TEST(CommandLineTest, VersionPrintsTheProgramAndItsVersionOnOneLineAndEnds) {
    Outcome o = Parse({"--version"});
    EXPECT_FALSE(o.goOn);
    EXPECT_EQ(o.exitCode, 0);
    // regex_match must cover the whole output, so "fishy 1.2.3" plus a newline passes and an extra
    // line fails.
    EXPECT_TRUE(std::regex_match(o.out, std::regex("fishy [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << o.out;
    EXPECT_EQ(o.err, "");
}

TEST(CommandLineTest, HelpListsVersion) {
    Outcome o = Parse({"--help"});
    EXPECT_FALSE(o.goOn);
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_NE(o.out.find("--version"), std::string::npos) << o.out;
}

}  // namespace
