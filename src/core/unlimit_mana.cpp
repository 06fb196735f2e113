/*
 * Overwrites the drain rate rather than scaling it, so applying repeats harmlessly.
 */
#include "core/unlimit_mana.h"

#include "core/fish.h"

namespace game {

void UnlimitMana::Apply(Fish& fish) { fish.reduceManaSpeed = BoosterValue(BoostType::InfinityMana); }

}  // namespace game
