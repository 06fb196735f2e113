#include "art/effect_art.h"

namespace game {

void EffectArt::Register() {}

}  // namespace game
