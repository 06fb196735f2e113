#pragma once

#include <string>

namespace CLI {
class App;
}

namespace game {

// The programs' one way of reading a command line: every option's default shows in --help; --help prints
// the usage to stdout (exit code 0), --version one line "PROGRAM VERSION" (exit code 0); a bad argument
// prints one line "PROGRAM: what is wrong" to stderr (exit code 2). Returns true when the program should go
// on; otherwise `exitCode` says how to end.
bool ParseCommandLine(CLI::App& app, int argc, const char* const* argv, const std::string& program,
                      int& exitCode);

// Reports a bad argument found after parsing as ParseCommandLine does, and returns exit code 2.
int BadArgument(const std::string& program, const std::string& message);

}  // namespace game
