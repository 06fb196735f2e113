/*
 * Sets the fish's kill count from the boost value, dropping any fraction.
 */
#include "core/bonus_kill.h"

#include "core/fish.h"

namespace game {

void BonusKill::Apply(Fish& fish) { fish.SetKilled(static_cast<int>(BoosterValue(BoostType::BonusKill))); }

}  // namespace game
