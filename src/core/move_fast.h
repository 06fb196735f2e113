#pragma once

#include "core/booster.h"

namespace game {

// Swims faster: the base speed grows by the boost value (a faster current speed is kept).
class MoveFast : public Booster {
protected:
    void Apply(Fish& fish) override;
};

}  // namespace game
