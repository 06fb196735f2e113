#pragma once

#include <map>

#include "art/fish_species.h"

namespace game {

// Drawings of the fish: every part of every fish skin ("fish/<skin>/<slot>" for the tail, dorsal fin, body,
// pattern, side fin and eye of "default" and "1".."23"), the crowns ("crown/crown_1".."crown_3", also
// sprites of those names) and the stacked heads (sprites "head_1".."head_23", about six units wide). Each
// part is drawn once from its species at registration and replayed as a fixed mesh every frame.
class FishArt {
public:
    // Registers every drawing; a fish type missing from `species` is drawn as FishSpecies::Plain(), the
    // "default" skin as `boss`.
    static void Register(const std::map<int, FishSpecies>& species, const FishSpecies& boss);
};

}  // namespace game
