#pragma once

#include <string>

namespace game {

// Drawings of the prop skeletons' parts (PropSkeletons): the treasure key in its bubble, the cage and its
// captives, the treasure chest, the loading screen's fish and the tutorial's mermaid. Each region of each
// skin gets the drawing of its path ("<skeleton>/<skin>/<slot>"), built once at its own size.
class PropArt {
public:
    // Registers a drawing for every region of every skin of the prop skeletons.
    static void Register();
};

}  // namespace game
