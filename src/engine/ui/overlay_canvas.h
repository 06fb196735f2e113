#pragma once

namespace engine {

class GameObject;

// A canvas drawn above every scene's UI and kept across scene loads: full-screen ads, notices, anything
// that must cover the game whatever scene is loaded. Made on first use in the running engine's kept scene.
class OverlayCanvas {
public:
    OverlayCanvas() = delete;

    static constexpr int SORTING_ORDER = 1000;

    // The canvas's root object; put what it should show under it.
    static GameObject& Root();
};

}  // namespace engine
