#pragma once

#include "core/booster.h"

namespace game {

// Longer shield: each (re)appearance keeps the fish immortal for the boost value more seconds.
class ShieldTime : public Booster {
protected:
    void Apply(Fish& fish) override;
};

}  // namespace game
