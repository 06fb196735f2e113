#pragma once

#include "core/booster.h"

namespace game {

// Every kill renews the fish's shield.
class BonusShield : public Booster {
protected:
    void Apply(Fish& fish) override;
};

}  // namespace game
