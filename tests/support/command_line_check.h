#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace test {

// Parses `args` as `program`'s command line with Options::Parse.
template <class Options>
std::optional<Options> ParseArguments(const char* program, std::vector<const char*> args, int& code) {
    args.insert(args.begin(), program);
    return Options::Parse(static_cast<int>(args.size()), args.data(), code);
}

// Every argument list is refused: no options, exit code 2, one line "PROGRAM: ..." on stderr.
template <class Options>
void ExpectEveryRefused(const char* program, const std::vector<std::vector<const char*>>& cases) {
    for (const auto& args : cases) {
        int code = -1;
        testing::internal::CaptureStderr();
        auto o = ParseArguments<Options>(program, args, code);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(o) << args[0];
        EXPECT_EQ(code, 2) << args[0];
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind(std::string(program) + ": ", 0), 0u) << err;
    }
}

}  // namespace test
