#pragma once

namespace game {

// Drawings of the sea and its decor (placeholder until the art lands).
class SeaArt {
public:
    static void Register();
};

}  // namespace game
