/*
 * Turns one shared four-word state into integers, floats and points. Each draw goes through
 * NextUInt, which advances the state, so the order and number of calls decide what a seeded run
 * yields. InitState restarts the sequence from a seed; until then it runs from fixed words.
 */
#include "engine/time/random.h"

namespace engine {

namespace {
std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u};

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix(x), b = SplitMix(x);
    s[0] = static_cast<std::uint32_t>(a);
    s[1] = static_cast<std::uint32_t>(a >> 32);
    s[2] = static_cast<std::uint32_t>(b);
    s[3] = static_cast<std::uint32_t>(b >> 32) | 1u;  // never the all-zero state
}

std::uint32_t Random::NextUInt() {
    std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so it leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening to 64 bits keeps the subtraction from overflowing, even from the lowest int to the
    // highest. For Range(10, 16) the span is 6, and a draw of 0x80000000 gives r = 3, hence 13.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the draw unbiased enough for game use and identical everywhere.
    std::uint64_t r = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float Random::value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    double t = static_cast<double>(NextUInt()) / 4294967295.0;
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        // Points in the square's corners, about 21% of tries, are drawn again, so the number of
        // draws used varies from call to call.
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
