#pragma once

#include "core/booster.h"

namespace game {

// Starts the match with the boost value as kills already made (they count for dropped meat).
class BonusKill : public Booster {
protected:
    void Apply(Fish& fish) override;
};

}  // namespace game
