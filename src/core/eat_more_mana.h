#pragma once

#include "core/booster.h"

namespace game {

// Eats more: every mana gain is multiplied by the boost value.
class EatMoreMana : public Booster {
protected:
    void Apply(Fish& fish) override;
};

}  // namespace game
