#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

struct StartOptions;

// `reefblade --screenshots DIR`: plays every shot of the screenshot tour in a window of each of the tour's
// screen shapes and writes one PNG per shot and shape into `dir` (made when missing). The engine must be
// booted with `start`. Returns the process's exit code: 0 when every picture was written, 1 otherwise (each
// failure named on stderr).
int RunScreenshotTour(engine::Engine& engine, const StartOptions& start, const std::string& dir);

}  // namespace game
