#pragma once

#include <vector>

#include "art/sound/sound_recipe.h"

namespace game {

// The recipes of the game's music: seamless chiptune loops for the menu, the arena and the bonus race, the
// underwater ambience layered under the arena loop, and the end-of-match jingles.
class MusicTracks {
public:
    // Loops sit well under the effects so those stay clear.
    static constexpr float LOOP_PEAK_DB = -12;
    // The ambience plays together with the arena loop, so it is quieter still.
    static constexpr float AMBIENCE_PEAK_DB = -15;
    // The jingles play on their own over the results screen.
    static constexpr float JINGLE_PEAK_DB = -8;

    // One recipe per music clip name.
    static std::vector<SoundRecipe> All();
};

}  // namespace game
