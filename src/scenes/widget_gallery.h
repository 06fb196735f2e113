#pragma once

namespace engine {
class Scene;
}

namespace game {

// A look at the engine's menu widgets in the game's style, not part of the game: a row of tabs that are
// toggles of one group, a name field, and a scrolling list of buttons behind a mask. Shown by
// `reefblade --gallery widgets`; every piece works with the mouse, touch, the wheel and the keys.
class WidgetGallery {
public:
    WidgetGallery() = delete;

    // Builds the widgets' canvas into `scene` (which already has its camera).
    static void Build(engine::Scene& scene);
};

}  // namespace game
