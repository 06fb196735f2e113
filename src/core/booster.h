#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "model/game_types.h"

namespace game {

class Fish;

// Base of the passive skin boosts. When it starts it takes the Fish on its object; each subclass then
// changes that fish once, reading its boost value from the content table at that moment only.
class Booster : public engine::Component {
public:
    int boostType = 0;  // the BoostType this template stands for; scene, informative only
    engine::Ref<Fish> myFish;

    // Makes `fish` the fish this booster acts on.
    virtual void SetFish(Fish& fish);

protected:
    // Takes the fish and, when there is one, applies the boost.
    void Start() override;
    // The boost's one-time change to its fish.
    virtual void Apply(Fish& fish) = 0;
    // The content table's value for `type` (0 when the table is empty).
    static float BoosterValue(BoostType type);
};

}  // namespace game
