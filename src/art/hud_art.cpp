#include "art/hud_art.h"

namespace game {

void HudArt::Register() {}

}  // namespace game
