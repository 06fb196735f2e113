#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

struct StartOptions;

// A walk through every screen and popup of the game for pictures: each shot loads its scene afresh,
// lets the simulator's autopilot play a while, brings its screen up the way the game does (the HUD's own
// buttons, the hub events the match raises), waits for it to show and lets its motion settle. The window
// (`reefblade --screenshots DIR`) saves the last frame of each shot at each screen shape; the tests play
// the same shots headless and check that each one shows what it is named after.
class ScreenshotTour {
public:
    static constexpr float STEP = 1.0f / 60.0f;
    // How long a shot waits for its screen by default before it gives up, in frames.
    static constexpr int MAX_WAIT_FRAMES = 60 * 30;

    // One picture. A new screen is one more row of Shots().
    struct Shot {
        std::string name;  // the file's name before the shape: "popup-revive"
        int scene = 0;     // build index loaded for the shot
        int warmUpFrames = 0;
        // Brings the screen up; empty for the scene as it plays.
        std::function<void()> bringUp;
        // The object that must be active in the hierarchy when the picture is taken (empty: no check).
        std::string shows;
        // Frames played once the cue is up; the last one is the picture.
        int settleFrames = 1;
        // The object whose coming up starts those frames; empty: `shows` itself.
        std::string cue = {};
        // An object the match must have before the screen is brought up (the warm-up goes on until it
        // shows); empty: none.
        std::string needs = {};
        // How long the shot waits for its cue before it gives up.
        int maxWaitFrames = MAX_WAIT_FRAMES;
        // Keeps the player's fish alive through the warm-up (a shot that needs a moment late in the match,
        // which an early death would end first).
        bool playerImmortal = false;
        // A first run's arena, which plays the tutorial, its pilot playing this many of the tutorial's waits
        // (the picture shows the next one); -1: a profile that has finished the tutorial.
        int tutorialWaits = -1;
    };
    // A screen shape of the pictures, in window points.
    struct Shape {
        std::string name;  // "16x9"
        int width = 0;
        int height = 0;
    };

    static const std::vector<Shot>& Shots();
    static const std::vector<Shape>& Shapes();
    // "popup-revive-4x3.png"
    static std::string FileName(const Shot& shot, const Shape& shape);

    // Plays `shot` on an engine booted with `start`, at fixed steps of STEP, on a new career read through
    // `start` (so every shot and shape starts from the same profile); `beforePicture` runs just before the
    // last frame (the window switches its drawing on there). Returns false, with one line on stderr, when
    // the shot's cue did not come up in time or its screen was not up for the picture.
    static bool Play(engine::Engine& engine, const StartOptions& start, const Shot& shot,
                     const std::function<void()>& beforePicture);
};

}  // namespace game
