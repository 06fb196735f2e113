#include "art/sea_art.h"

namespace game {

void SeaArt::Register() {}

}  // namespace game
