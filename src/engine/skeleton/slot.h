#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/slot_data.h"

namespace engine {

class Bone;

// A slot of a Skeleton instance: the attachment it shows now (null for none) and its colour.
class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : color(data.color), setup(&data), slotBone(&bone) {}

    const SlotData& data() const { return *setup; }
    const std::string& name() const { return setup->name; }
    Bone& bone() const { return *slotBone; }

    // The shown attachment and the name it was looked up by; null and empty when the slot is clear.
    const Attachment* attachment() const { return current.get(); }
    const std::string& attachmentName() const { return currentName; }
    // Shows `attachment` under `name`; Skeleton::SetAttachment looks the name up for you.
    void SetAttachment(std::string name, std::shared_ptr<const Attachment> attachment);

    Color color;

private:
    const SlotData* setup;
    Bone* slotBone;
    std::shared_ptr<const Attachment> current;
    std::string currentName;
};

}  // namespace engine
