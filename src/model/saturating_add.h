#pragma once

#include <limits>

namespace game {

// a + b held within int: a stored counter at its limit stays there instead of wrapping negative.
constexpr int SaturatingAdd(int a, int b) {
    if (b > 0 && a > std::numeric_limits<int>::max() - b) return std::numeric_limits<int>::max();
    if (b < 0 && a < std::numeric_limits<int>::min() - b) return std::numeric_limits<int>::min();
    return a + b;
}

}  // namespace game
