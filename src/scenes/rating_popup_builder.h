#pragma once

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

// Builds the rating popup on the menu's canvas: the question, five stars that are buttons, and "Not now".
// Built inactive; the popup manager opens it.
class RatingPopupBuilder {
public:
    static engine::GameObject& Build(engine::Scene& scene, engine::RectTransform& canvas);
};

}  // namespace game
