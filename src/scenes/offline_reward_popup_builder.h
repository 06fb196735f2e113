#pragma once

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

// Builds the offline reward popup on the menu's canvas: the coins waiting, Claim, the doubled claim for a
// rewarded ad, and the rain of coins a claim starts. Built inactive; the popup manager opens it.
class OfflineRewardPopupBuilder {
public:
    static engine::GameObject& Build(engine::Scene& scene, engine::RectTransform& canvas);
};

}  // namespace game
