#pragma once

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

class IngameCanvas;

// The arena's popups over its HUD: the dimmer, the revive offer with its draining ring and the pause menu,
// all built hidden, and the pause button among the HUD's top objects.
class ArenaPopups {
public:
    ArenaPopups() = delete;

    // Until the menu exists, Quit in the pause menu starts a new match on `quitScene`.
    static void Build(engine::Scene& scene, engine::RectTransform& canvas, IngameCanvas& hud, int quitScene);
};

}  // namespace game
