#pragma once

#include "core/booster.h"

namespace game {

// Extra lives: after a death the fish comes back by itself that many times.
class FreeRevive : public Booster {
protected:
    void Apply(Fish& fish) override;
};

}  // namespace game
