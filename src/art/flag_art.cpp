#include "art/flag_art.h"

namespace game {

void FlagArt::Register() {}

}  // namespace game
