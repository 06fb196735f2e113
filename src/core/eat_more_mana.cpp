/*
 * Replaces the fish's earnManaRatio with the boost value, 0 without a table row.
 */
#include "core/eat_more_mana.h"

#include "core/fish.h"

namespace game {

void EatMoreMana::Apply(Fish& fish) { fish.earnManaRatio = BoosterValue(BoostType::EatMoreMana); }

}  // namespace game
