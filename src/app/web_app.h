#pragma once

namespace engine {
class Engine;
}

namespace game {

// Runs the game in the page over `engine` (scenes registered, the first one loaded): installs the canvas's
// platform, input, sound and WebGL drawing, then steps the engine once per animation frame with the
// measured frame time, for as long as the page lives. Returns at once (the browser drives the frames);
// false when the page gives no WebGL, with one stderr line and a line on the page.
bool RunInPage(engine::Engine& engine);

}  // namespace game
