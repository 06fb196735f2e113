#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "scenes/arena_scene.h"
#include "scenes/game_start.h"

namespace test {

// How the tests boot the game: through the programs' own start-up, on a first-run profile in memory, silent,
// without ads, analytics or a remote fetch, seeded. The profile counts the tutorial as done (every arena is a
// plain match); the tutorial's own tests start on a profile that has not played it (FirstRunStart).
inline game::StartOptions HeadlessStart(std::uint64_t seed) {
    game::StartOptions start;
    start.memoryProfile = true;
    start.seed = seed;
    start.sound = false;
    start.tutorialDone = true;
    return start;
}

// A first launch as a new player meets it: the same, on a profile that has never played the tutorial.
inline game::StartOptions FirstRunStart(std::uint64_t seed) {
    game::StartOptions start = HeadlessStart(seed);
    start.tutorialDone = false;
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
