#pragma once

namespace game {

// Drawings of the match HUD (placeholder until the art lands).
class HudArt {
public:
    static void Register();
};

}  // namespace game
