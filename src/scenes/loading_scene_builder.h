#pragma once

#include "scenes/loading_values.h"

namespace engine {
class Scene;
}

namespace game {

// The loading screen (build index 0): the menu's sea, the game's name, the fish swimming along its track
// and the percent count under it, fed by the loading screen's scene values.
class LoadingSceneBuilder {
public:
    static constexpr int BUILD_INDEX = 0;

    static void Register(LoadingValues values);
    static void Build(engine::Scene& scene, const LoadingValues& values);
};

}  // namespace game
