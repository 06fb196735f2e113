#pragma once

#include <string>
#include <vector>

namespace engine {

class Skeleton;

// Switches which attachment one slot shows: each key holds until the next. An empty name clears the slot.
// Names are looked up in the skeleton's current skin, then its default skin.
class AttachmentTimeline {
public:
    struct Key {
        float time = 0;
        std::string attachmentName;
    };

    AttachmentTimeline(int slot, std::vector<Key> keys);

    // Sets the slot's attachment for `time` seconds into the animation; an unknown slot index is ignored.
    void Apply(Skeleton& skeleton, float time) const;

    int slot() const { return slotIndex; }
    const std::vector<Key>& keys() const { return keyList; }

private:
    int slotIndex;
    std::vector<Key> keyList;
};

}  // namespace engine
