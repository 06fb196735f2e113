#pragma once

namespace engine {
class Scene;
}

namespace game {

// The game's icon as a scene: the player's starter fish (skin "1") with its first sword, turned to charge
// up and to the right, on the rounded sea tile (IconArt), seen by a square camera over a transparent
// background. The icon tool renders it at every size the desktop asks for.
class IconScene {
public:
    static constexpr int BUILD_INDEX = 91;

    // Registers the icon with the scene manager (the art must be registered).
    static void Register();
    // Builds it into an empty scene.
    static void Build(engine::Scene& scene);
};

}  // namespace game
