#include "art/fish_art.h"

namespace game {

void FishArt::Register(const std::map<int, FishSpecies>&, const FishSpecies&) {}

}  // namespace game
