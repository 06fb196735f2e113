#pragma once

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

// Builds the settings popup on the menu's canvas: the five switches in two columns, the controls row where
// the joystick and speed-button icons trade sides, and the confirm button. Built inactive; the popup manager
// opens it.
class SettingPopupBuilder {
public:
    static engine::GameObject& Build(engine::Scene& scene, engine::RectTransform& canvas);
};

}  // namespace game
