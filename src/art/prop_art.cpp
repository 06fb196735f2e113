#include "art/prop_art.h"

namespace game {

void PropArt::Register() {}

}  // namespace game
