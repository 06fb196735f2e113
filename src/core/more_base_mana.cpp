#include "core/more_base_mana.h"

#include "core/fish.h"
#include "core/mana.h"

namespace game {

void MoreBaseMana::Apply(Fish& fish) {
    // The pool may not have been taken by the fish yet; it sits on the same object either way.
    Mana* mana = fish.myMana ? fish.myMana.get() : fish.GetComponent<Mana>();
    if (mana) mana->ImproveMaxMana(BoosterValue(BoostType::MoreBaseMana));
}

}  // namespace game
