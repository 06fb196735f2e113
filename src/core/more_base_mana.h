#pragma once

#include "core/booster.h"

namespace game {

// Bigger mana pool: the capacity grows by the boost value and the pool is filled to it.
class MoreBaseMana : public Booster {
protected:
    void Apply(Fish& fish) override;
};

}  // namespace game
