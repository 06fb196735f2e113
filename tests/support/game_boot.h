#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "scenes/arena_scene.h"
#include "scenes/game_start.h"

namespace test {

// How the tests boot the game: through the programs' own start-up, on a first-run profile in memory, silent,
// without ads, analytics or a remote fetch, seeded.
inline game::StartOptions HeadlessStart(std::uint64_t seed) {
    game::StartOptions start;
    start.memoryProfile = true;
    start.seed = seed;
    start.sound = false;
    return start;
}

// Boots and loads the game's first scene (the loading screen), as the window does.
inline void BootToFirstScene(engine::Engine& eng, const game::StartOptions& start) {
    game::GameStart::Boot(start);
    eng.sceneManager.LoadSceneNow(game::GameStart::FIRST_SCENE);
}

// Boots and loads the arena at once, as the simulator and `reefblade --scene 3` do.
inline void BootToArena(engine::Engine& eng, const game::StartOptions& start) {
    game::GameStart::Boot(start);
    eng.sceneManager.LoadSceneNow(game::ArenaScene::BUILD_INDEX);
}

}  // namespace test
