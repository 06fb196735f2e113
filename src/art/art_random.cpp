#include "art/art_random.h"

namespace game {

float ArtRandom::Next() {
    // xorshift32: cheap and well spread for a few hundred draws.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

}  // namespace game
