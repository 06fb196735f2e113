#pragma once

#include <vector>

#include "art/sound/sound_recipe.h"

namespace game {

// The recipes of the game's sound effects: interface sounds, fight and pickup sounds, the boss warning.
class SoundEffects {
public:
    // Effects peak here, loud enough to cut through the music.
    static constexpr float PEAK_DB = -6;

    // One recipe per effect clip name; "boss_appear" is a seamless loop, every other one a one-shot.
    static std::vector<SoundRecipe> All();
};

}  // namespace game
