#pragma once

#include <chrono>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// How the windowed game runs (the command line of `reefblade`).
struct WindowOptions {
    int width = 1600;  // window size in screen points
    int height = 900;
    bool fullscreen = false;
    // With a file: steps `frames` frames of a fixed 1/60 s, draws them, writes the last one as a PNG and
    // ends (exit code 0 once written).
    std::string screenshot;
    int frames = 1;
    // With a count > 0: runs that many frames of a fixed 1/60 s as fast as it can and prints the frame
    // times (min / median / p99 / max, in ms) on one line of stdout, then how long after `launched` the
    // first frame was presented on another.
    int benchFrames = 0;
    // When the program started (its main function), for the start-up figure.
    std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
};

// Opens the game's window over `engine` (scenes registered, the first one loaded), installs the window's
// platform, input, audio and drawing, and runs frames with the measured frame time until the game quits
// or the window is closed. Returns the process's exit code: 1 when no window can be opened.
int RunWindow(engine::Engine& engine, const WindowOptions& options);

}  // namespace game
