#pragma once

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

// The tutorial's layer of the arena's canvas: the intro (a fish killing another on a loop, under a touch
// area that covers the screen and a touch sign), the mermaid guide with her speech box, and the glows that
// ring the stick and the speed button while she teaches them. The Tutorial on it removes it at once for a
// profile that has finished the tutorial.
class TutorialBuilder {
public:
    TutorialBuilder() = delete;

    // Builds the layer over `canvas`; the glows go on `joystick` and `speedButton`.
    static void Build(engine::Scene& scene, engine::RectTransform& canvas, engine::RectTransform& joystick,
                      engine::RectTransform& speedButton);
};

}  // namespace game
