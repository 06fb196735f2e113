#pragma once

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

class PopupUnlockSkin;

// The unlock popup inside the results: three frames side by side (head reward, boss skin, level skin), each
// with its turning light, its skin and the skin's boost, a take-all button for an ad and a close button.
class UnlockPopupBuilder {
public:
    UnlockPopupBuilder() = delete;

    // Built under `results` (the results' root), scaled to 0 behind the results until they show it.
    static PopupUnlockSkin& Build(engine::Scene& scene, engine::RectTransform& results);
};

}  // namespace game
