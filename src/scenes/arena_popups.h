#pragma once

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

class IngameCanvas;

// The arena's popups over its HUD: the dimmer, the revive offer with its draining ring and the pause menu,
// all built hidden, the pause button among the HUD's top objects, and the transition mask.
class ArenaPopups {
public:
    ArenaPopups() = delete;

    // Quit in the pause menu loads `quitScene` (the menu).
    static void Build(engine::Scene& scene, engine::RectTransform& canvas, IngameCanvas& hud, int quitScene);
    // The freed boss's offer and the boss collection (one view group, hidden until the end of a match).
    static void BuildBossOffer(engine::Scene& scene, engine::RectTransform& canvas, IngameCanvas& hud,
                               int bossCount);
    // The transition mask over the whole HUD: open (its jaws off screen), or with `opensAtStart` closed and
    // opening as the scene begins.
    static void BuildMask(engine::Scene& scene, engine::RectTransform& canvas, bool opensAtStart);
};

}  // namespace game
