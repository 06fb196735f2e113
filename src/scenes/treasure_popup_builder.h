#pragma once

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

class IngameCanvas;

// The treasure chest over the arena's HUD: the two prizes on the left, a grid of `boxes` closed boxes on
// the right, the keys held, the back button and the three-keys-for-an-ad button.
class TreasurePopupBuilder {
public:
    TreasurePopupBuilder() = delete;

    static constexpr int BOXES = 9;

    // Built hidden as the HUD's chest.
    static void Build(engine::Scene& scene, engine::RectTransform& canvas, IngameCanvas& hud,
                      int boxes = BOXES);
};

}  // namespace game
