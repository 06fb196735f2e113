/*
 * Runs the CLI11 parser and turns each way it can stop into output and an exit code.
 */
#include "sim/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace game {

bool ParseCommandLine(CLI::App& app, int argc, const char* const* argv, const std::string& program,
                      int& exitCode) {
    exitCode = 0;
    app.set_version_flag("--version", program + " " + REEFBLADE_VERSION, "Print the version and exit");
    try {
        app.parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
    } catch (const CLI::CallForVersion& e) {
        std::printf("%s\n", e.what());
    } catch (const CLI::ParseError& e) {
        // CLI11's help and version requests are ParseErrors too, so this handler comes last;
        // placed first, it would end --help with code 2.
        exitCode = BadArgument(program, e.what());
    }
    return false;
}

int BadArgument(const std::string& program, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
    return 2;
}

}  // namespace game
