#pragma once

namespace engine {
class Scene;
}

namespace game {

// The main menu (build index 1): the sea, the player's fish with its sword, the name, Play with the start
// boosters above it, the shops, the boss collection, the settings, the coins, the map's progress, the popups
// with their dimmer, the notice banner and the no-connection lock.
class MenuScene {
public:
    static constexpr int BUILD_INDEX = 1;

    static void Register();
    static void Build(engine::Scene& scene);
};

}  // namespace game
