#pragma once

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

class IngameCanvas;

// The results of a match over the arena's HUD: the outcome ribbon, the player's fish with its best rank and
// kills, the three progress tracks (heads, boss kills, matches) with their bars, counters and next skins,
// the key row, the double-heads offer, Retry / Home / Shop, and the unlock popup inside it.
class ResultsPopupBuilder {
public:
    ResultsPopupBuilder() = delete;

    // Built hidden as the HUD's end popup; its buttons load `menuScene`.
    static void Build(engine::Scene& scene, engine::RectTransform& canvas, IngameCanvas& hud, int menuScene);
};

}  // namespace game
