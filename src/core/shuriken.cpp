/*
 * Sets a plain flag, so applying it twice changes nothing.
 */
#include "core/shuriken.h"

#include "core/fish.h"

namespace game {

void Shuriken::Apply(Fish& fish) { fish.hasShuriken = true; }

}  // namespace game
