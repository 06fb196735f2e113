#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/object/prefab.h"

namespace game {

// Values of the cage holding a captive boss.
struct CageValues {
    engine::Vector2 colliderSize{24, 28};  // touch box, in the cage art's units
    float scale = 20;                      // world units per cage art unit
    bool withArrow = true;                 // a bobbing pointer over the cage
    std::string arrowSpriteName = "arrow";
    int bubbleCount = 40;  // bubbles left behind by the freed boss
};

// The cage: ObjectJail + box trigger on the layer "Cage"; children "inner" (back half of the "cage"
// skeleton), "boss" (the "caged_boss" skeleton calling for help), "outer" (front half), "bubble" (a burst
// that waits to be played) and, when asked, "arrow".
engine::Prefab CageTemplate(const CageValues& values);

}  // namespace game
