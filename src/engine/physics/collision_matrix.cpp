/*
 * Holds the layer pairs as bit rows, one per layer, where a set bit lets two layers touch. Each
 * change is written to both layers' rows, so a lookup needs to read only one.
 */
#include "engine/physics/collision_matrix.h"

#include <cstdio>

#include "engine/physics/layers.h"

namespace engine {

void CollisionMatrix::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Layers::IsValid(a) || !Layers::IsValid(b)) {
        std::fprintf(stderr, "physics: cannot set the contact of layers %d and %d; layers are 0..31\n", a, b);
        return;
    }
    auto set = [ignore](std::uint32_t& row, int bit) {
        std::uint32_t m = 1u << static_cast<unsigned>(bit);
        row = ignore ? (row & ~m) : (row | m);
    };
    set(rows[static_cast<size_t>(a)], b);
    set(rows[static_cast<size_t>(b)], a);
}

bool CollisionMatrix::GetIgnoreLayerCollision(int a, int b) const {
    // An invalid index reads as ignored, in line with the empty mask CollidesWith returns for it.
    if (!Layers::IsValid(a) || !Layers::IsValid(b)) return true;
    return (rows[static_cast<size_t>(a)] & (1u << static_cast<unsigned>(b))) == 0;
}

std::uint32_t CollisionMatrix::CollidesWith(int layer) const {
    return Layers::IsValid(layer) ? rows[static_cast<size_t>(layer)] : 0u;
}

}  // namespace engine
