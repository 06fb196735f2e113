/*
 * Switches on the fish's bonusShield flag, reading no boost value.
 */
#include "core/bonus_shield.h"

#include "core/fish.h"

namespace game {

void BonusShield::Apply(Fish& fish) { fish.bonusShield = true; }

}  // namespace game
