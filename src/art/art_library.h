#pragma once

namespace game {

// Every picture of the game: registers the skeletons and the drawing of every sprite and skeleton part
// (fish, swords, effects, sea, props, flags, HUD, the icon) with the engine's registries. Call once at
// start-up, before the model loads its flags, on the main thread; calling it again registers everything
// afresh.
class ArtLibrary {
public:
    static void RegisterAll();
};

}  // namespace game
