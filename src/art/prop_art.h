#pragma once

namespace game {

// Drawings of the prop skeletons' parts (placeholder until the art lands).
class PropArt {
public:
    static void Register();
};

}  // namespace game
