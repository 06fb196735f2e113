#pragma once

#include "core/booster.h"

namespace game {

// While boosting, the fish throws a star every second.
class Shuriken : public Booster {
protected:
    void Apply(Fish& fish) override;
};

}  // namespace game
