#pragma once

#include "engine/math/vector.h"

namespace game {

// Drawings of the pickups and effects, each registered as a sprite sized to the object that shows it:
// "shield" (the bubble over an immortal fish) and the death effect's "bone_up" (head half of the
// skeleton), "bone_down" (tail half) and "blood" in fish-art units; "mana_point", "shuriken" and "arrow"
// in world units; "meat_1".."meat_4" in the dropping fish's units; and the particles "coin", "bubble",
// "spark" and "trail" (a particle is drawn at its own size, so theirs only sets the shape).
class EffectArt {
public:
    // Sprite sizes, and what they are measured against.
    static constexpr engine::Vector2 SHIELD_SIZE{40, 40};        // a fish and its first sword
    static constexpr engine::Vector2 BONE_SIZE{12, 10};          // each half; together a fish 22 long
    static constexpr engine::Vector2 BLOOD_SIZE{20, 20};         // swelled 1.8x, about a boss's length
    static constexpr engine::Vector2 MANA_POINT_SIZE{128, 128};  // its pearl spans the touch radius 40
    static constexpr engine::Vector2 MEAT_SIZE{0.6f, 0.6f};      // the meat's touch box
    static constexpr engine::Vector2 SHURIKEN_SIZE{64, 64};      // points just past its touch radius
    static constexpr engine::Vector2 ARROW_SIZE{128, 128};       // square: the HUD stretches it to its box
    static constexpr engine::Vector2 PARTICLE_SIZE{32, 32};

    static void Register();
};

}  // namespace game
