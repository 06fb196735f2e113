/*
 * Adds to immortalTime, so time already set there is kept.
 */
#include "core/shield_time.h"

#include "core/fish.h"

namespace game {

void ShieldTime::Apply(Fish& fish) { fish.immortalTime += BoosterValue(BoostType::ShieldTime); }

}  // namespace game
