#pragma once

#include <array>

#include "engine/math/color.h"

namespace game {

// How one merfolk character looks: the caged captives and the tutorial's mermaid. The skeletons read the
// tail length; the drawings read the rest.
struct MerfolkLook {
    // Each style shapes both the hair behind the head and the fringe in front of it.
    enum class Hair { Wavy, Bun, TwinTails, Straight, Curly, Bob };

    engine::Color tail;
    engine::Color skin;
    engine::Color hair;
    engine::Color accent;  // the top, the hair clip and the fin-ears' tips
    engine::Color eyes;
    Hair style = Hair::Wavy;
    float tailLength = 8;  // skeleton units

    static constexpr int CAPTIVE_COUNT = 6;
    // The captives of the cage, skins "1".."6" in order.
    static const std::array<MerfolkLook, CAPTIVE_COUNT>& Captives();
    // The tutorial's guide.
    static const MerfolkLook& Mermaid();
};

}  // namespace game
