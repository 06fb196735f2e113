#pragma once

#include "scenes/arena_values.h"

namespace engine {
class Scene;
}

namespace game {

// The arena (build index 3, also the tutorial): camera rig, match manager with its actor containers, the
// player's fish, the cage, the off-screen pointer, the live board and kill banners, the controls and the
// drifting decor, wired as the match expects and fed by the arena's scene values.
class ArenaScene {
public:
    static constexpr int BUILD_INDEX = 3;

    // Registers the arena's builder with the scene manager, using these values.
    static void Register(ArenaValues values);
    // Builds the arena into an empty scene.
    static void Build(engine::Scene& scene, const ArenaValues& values);
};

}  // namespace game
