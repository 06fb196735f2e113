#pragma once

#include <map>

#include "art/fish_species.h"

namespace game {

// Drawings of the fish skins, crowns and stacked heads (placeholder until the art lands).
class FishArt {
public:
    static void Register(const std::map<int, FishSpecies>& species, const FishSpecies& boss);
};

}  // namespace game
