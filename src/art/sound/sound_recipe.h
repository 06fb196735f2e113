#pragma once

#include <string>

#include "art/sound/song.h"

namespace game {

// One clip made from code: its name, the song that makes it and the peak level it is scaled to.
struct SoundRecipe {
    std::string name{};
    Song song{};
    // Peak in dB below full scale.
    float peakDb = -6;
};

}  // namespace game
