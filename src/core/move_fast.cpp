/*
 * Raises the fish's base speed by a flat amount, not a factor.
 */
#include "core/move_fast.h"

#include "core/fish.h"

namespace game {

void MoveFast::Apply(Fish& fish) {
    fish.SetBaseMovementSpeed(fish.BaseMovementSpeed() + BoosterValue(BoostType::MoveFast));
}

}  // namespace game
