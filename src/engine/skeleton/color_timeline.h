#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

class Skeleton;

// Colours one slot, blended linearly between keys (a fade is a key with alpha 0).
class ColorTimeline {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    ColorTimeline(int slot, std::vector<Key> keys);

    // Sets the slot's colour for `time` seconds into the animation; an unknown slot index is ignored.
    void Apply(Skeleton& skeleton, float time) const;

    int slot() const { return slotIndex; }
    const std::vector<Key>& keys() const { return keyList; }

private:
    int slotIndex;
    std::vector<Key> keyList;
};

}  // namespace engine
