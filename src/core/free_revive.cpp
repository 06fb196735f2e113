/*
 * Overwrites the fish's live count with the booster value converted to int.
 */
#include "core/free_revive.h"

#include "core/fish.h"

namespace game {

void FreeRevive::Apply(Fish& fish) { fish.live = static_cast<int>(BoosterValue(BoostType::FreeRevive)); }

}  // namespace game
