#pragma once

#include <optional>
#include <string>

#include "app/window_app.h"
#include "scenes/game_start.h"

namespace game {

// The command line of `reefblade`: how the game starts, how its window runs, and the two other things it
// can show instead of a match (the art gallery, the autopilot's demo).
struct GameOptions {
    StartOptions start;
    WindowOptions window;
    std::string gallery;  // empty: play the game
    bool autopilot = false;
    // With a directory: the screenshot tour instead of the game (every screen at every shape, as PNGs).
    std::string screenshots;
    std::optional<int> scene;  // --scene: the scene to open instead of the first one

    // The scene the window opens: --scene when given; else the arena for the autopilot's demo, else the
    // game's first scene (the loading screen).
    int FirstScene() const;

    // Parses argv. On success returns the options; on --help prints the usage to stdout and returns nullopt
    // with exitCode 0; on a bad argument prints one line to stderr and returns nullopt with exitCode 2.
    static std::optional<GameOptions> Parse(int argc, const char* const* argv, int& exitCode);
};

}  // namespace game
