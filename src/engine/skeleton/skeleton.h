#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/slot.h"

namespace engine {

// One posed instance of a SkeletonData: bones with world transforms, slots showing attachments of the current
// skin (falling back to the data's default skin), and a tint for the whole skeleton. Movable, not copyable
// (bones point at their parents).
class Skeleton {
public:
    // `data` must not be null.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;
    Skeleton(Skeleton&&) = default;
    Skeleton& operator=(Skeleton&&) = default;

    const SkeletonData& data() const { return *skeletonData; }

    std::vector<Bone>& bones() { return boneList; }
    const std::vector<Bone>& bones() const { return boneList; }
    std::vector<Slot>& slots() { return slotList; }
    const std::vector<Slot>& slots() const { return slotList; }
    Bone* FindBone(const std::string& name);
    const Bone* FindBone(const std::string& name) const;
    Slot* FindSlot(const std::string& name);
    const Slot* FindSlot(const std::string& name) const;

    // The current skin, or null (then only the default skin is used).
    const Skin* skin() const { return currentSkin.get(); }
    // Uses `skin` from now on (null clears it). Each slot then shows the new skin's attachment of the name it
    // shows now, or of its setup name when it shows nothing. Call SetSlotsToSetupPose for a full reset.
    void SetSkin(std::shared_ptr<const Skin> skin);
    void SetSkin(Skin skin) { SetSkin(std::make_shared<const Skin>(std::move(skin))); }
    // The data's skin of that name; false (skin unchanged, one stderr line) when the data has none.
    bool SetSkin(const std::string& skinName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Every slot back to its setup colour and setup attachment (looked up in the current skin first).
    void SetSlotsToSetupPose();
    // Recomputes every bone's skeleton-space transform from the local poses, parents first.
    void UpdateWorldTransform();

    // The attachment under (slot, name) in the current skin, else the default skin; null when neither has it.
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, const std::string& attachmentName) const;
    std::shared_ptr<const Attachment> GetAttachment(const std::string& slotName,
                                                    const std::string& attachmentName) const;
    // Shows the named attachment on the slot (an empty name, or a name no skin has, clears it).
    void SetAttachment(int slotIndex, const std::string& attachmentName);
    // False when the slot does not exist.
    bool SetAttachment(const std::string& slotName, const std::string& attachmentName);

    // A point attachment's skeleton-space position and direction through its slot's bone (as of the last
    // UpdateWorldTransform); nullopt when the slot or the point is missing.
    std::optional<Vector2> GetPointWorldPosition(const std::string& slotName,
                                                 const std::string& pointName) const;
    std::optional<float> GetPointWorldRotation(const std::string& slotName,
                                               const std::string& pointName) const;
    // A bounding box's polygon in skeleton space; empty when the slot or the box is missing.
    std::vector<Vector2> GetBoundingBoxWorldVertices(const std::string& slotName,
                                                     const std::string& boxName) const;

    // Tint of the whole skeleton, multiplied into every slot's colour when drawn.
    Color color;

private:
    template <class T>
    const T* FindAttachmentOn(const std::string& slotName, const std::string& name, const Slot*& slot) const;

    std::shared_ptr<const SkeletonData> skeletonData;
    std::vector<Bone> boneList;
    std::vector<Slot> slotList;
    std::shared_ptr<const Skin> currentSkin;
};

}  // namespace engine
