#pragma once

#include <string>

#include "engine/math/color.h"

namespace engine {

// A drawing place on a bone. Slots draw in the order they were added; each shows at most one attachment,
// looked up by name in the current skin (then the default skin). The setup attachment may be empty.
struct SlotData {
    std::string name{};
    int bone = 0;
    std::string attachmentName{};
    Color color = Color::white();
};

}  // namespace engine
