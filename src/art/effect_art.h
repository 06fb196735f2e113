#pragma once

namespace game {

// Drawings of pickups and effects (placeholder until the art lands).
class EffectArt {
public:
    static void Register();
};

}  // namespace game
