#pragma once

#include "core/booster.h"

namespace game {

// Cheaper boosting: the mana drain per second becomes the boost value (0 = boosting is free).
class UnlimitMana : public Booster {
protected:
    void Apply(Fish& fish) override;
};

}  // namespace game
