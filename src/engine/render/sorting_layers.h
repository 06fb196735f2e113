#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The order of the renderers' sorting layers, back to front, as the scene sets it. "Default" is always
// one of them (appended last when a scene's list lacks it); a name not in the list sorts as "Default".
// Belongs to the process; the initial order is just "Default".
class SortingLayers {
public:
    static inline const std::string DEFAULT = "Default";

    // Replaces the order (duplicates keep their first place).
    static void SetOrder(std::vector<std::string> backToFront);
    static const std::vector<std::string>& order();
    // Position of the layer in the order, back = 0.
    static int IndexOf(std::string_view name);
};

}  // namespace engine
