#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which pairs of physics layers may touch. Symmetric; every pair collides until the scene says otherwise.
class CollisionMatrix {
public:
    CollisionMatrix() { rows.fill(0xFFFFFFFFu); }

    // Stops (or, with ignore = false, restores) contacts between layers a and b. Indices outside 0..31
    // are refused with one line on stderr.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // The layers that `layer` may touch, as a bit mask; empty for an index outside 0..31.
    std::uint32_t CollidesWith(int layer) const;

private:
    std::array<std::uint32_t, 32> rows;
};

}  // namespace engine
