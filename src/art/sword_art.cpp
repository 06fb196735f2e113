#include "art/sword_art.h"

namespace game {

void SwordArt::Register(const std::map<int, SwordLook>&) {}

}  // namespace game
