#pragma once

#include <string>

namespace engine {

// One bone of a skeleton's setup pose: its parent (-1 for a root) and its transform relative to the parent.
// Rotation is in degrees counter-clockwise; a negative scale mirrors the bone's children.
struct BoneData {
    std::string name{};
    int parent = -1;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

}  // namespace engine
