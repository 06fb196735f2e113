#pragma once

namespace game {

// Drawings of the region flags (placeholder until the art lands).
class FlagArt {
public:
    static void Register();
};

}  // namespace game
