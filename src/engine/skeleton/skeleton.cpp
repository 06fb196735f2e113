/*
 * Builds a posable instance from shared skeleton data and keeps its bones, slots and attachments
 * in step. Attachment changes go through SetAttachment by index, which looks the name up in the
 * current skin and then in the default one. Changing the skin and resetting the slots both call it
 * for each slot, so what a slot shows follows the skin. Changes to local bone poses reach skeleton
 * space only when the world transforms are updated, and the point and box queries read those.
 */
#include "engine/skeleton/skeleton.h"

#include <cstdio>

#include "engine/skeleton/bounding_box_attachment.h"
#include "engine/skeleton/point_attachment.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : skeletonData(std::move(data)) {
    // Reserved up front: bones and slots hold pointers into these vectors.
    boneList.reserve(skeletonData->bones().size());
    // A parent must stand before its children in the data, because its address is taken from the
    // bones already built. The same order lets UpdateWorldTransform work in one pass over the
    // list.
    for (const BoneData& b : skeletonData->bones())
        boneList.emplace_back(b, b.parent >= 0 ? &boneList[static_cast<size_t>(b.parent)] : nullptr);
    slotList.reserve(skeletonData->slots().size());
    for (const SlotData& s : skeletonData->slots())
        slotList.emplace_back(s, boneList[static_cast<size_t>(s.bone)]);
    // The local pose has to be filled in first, as the world transforms are computed from it.
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
    for (Bone& b : boneList)
        if (b.name() == name) return &b;
    return nullptr;
}

const Bone* Skeleton::FindBone(const std::string& name) const {
    // The search changes nothing, so the const overload can share it; the result is const again on
    // return.
    return const_cast<Skeleton*>(this)->FindBone(name);
}

Slot* Skeleton::FindSlot(const std::string& name) {
    for (Slot& s : slotList)
        if (s.name() == name) return &s;
    return nullptr;
}

const Slot* Skeleton::FindSlot(const std::string& name) const {
    return const_cast<Skeleton*>(this)->FindSlot(name);
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    currentSkin = std::move(skin);
    for (size_t i = 0; i < slotList.size(); ++i) {
        const Slot& slot = slotList[i];
        // A copy, since SetAttachment changes the slot the name is read from. A slot that was
        // cleared has no attachment, so changing the skin brings back its setup attachment.
        std::string name = slot.attachment() ? slot.attachmentName() : slot.data().attachmentName;
        SetAttachment(static_cast<int>(i), name);
    }
}

bool Skeleton::SetSkin(const std::string& skinName) {
    std::shared_ptr<const Skin> skin = skeletonData->FindSkin(skinName);
    if (!skin) {
        std::fprintf(stderr, "skeleton %s: no skin \"%s\"\n", skeletonData->name().c_str(), skinName.c_str());
        return false;
    }
    SetSkin(std::move(skin));
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : boneList) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slotList.size(); ++i) {
        slotList[i].color = slotList[i].data().color;
        SetAttachment(static_cast<int>(i), slotList[i].data().attachmentName);
    }
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& b : boneList) b.UpdateWorldTransform();
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slotIndex,
                                                          const std::string& attachmentName) const {
    if (attachmentName.empty()) return nullptr;
    // A name the current skin lacks falls through to the default skin, so a skin only has to hold
    // the attachments that differ.
    if (currentSkin)
        if (auto found = currentSkin->GetAttachment(slotIndex, attachmentName)) return found;
    if (auto fallback = skeletonData->defaultSkin())
        return fallback->GetAttachment(slotIndex, attachmentName);
    return nullptr;
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(const std::string& slotName,
                                                          const std::string& attachmentName) const {
    int slotIndex = skeletonData->FindSlotIndex(slotName);
    return slotIndex < 0 ? nullptr : GetAttachment(slotIndex, attachmentName);
}

void Skeleton::SetAttachment(int slotIndex, const std::string& attachmentName) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slotList.size())) return;
    // The slot is handed the name even when no skin has it, together with a null attachment.
    slotList[static_cast<size_t>(slotIndex)].SetAttachment(attachmentName,
                                                           GetAttachment(slotIndex, attachmentName));
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    int slotIndex = skeletonData->FindSlotIndex(slotName);
    if (slotIndex < 0) return false;
    SetAttachment(slotIndex, attachmentName);
    // True means the slot exists, not that an attachment of that name was found.
    return true;
}

// Finds the slot and the attachment together for the three queries below, which also need the
// slot's bone. `slot` is set whenever the result is not null, so the callers test only the result
// before using both.
template <class T>
const T* Skeleton::FindAttachmentOn(const std::string& slotName, const std::string& name,
                                    const Slot*& slot) const {
    slot = FindSlot(slotName);
    if (!slot) return nullptr;
    std::shared_ptr<const Attachment> found = GetAttachment(slotName, name);
    // The skin (or the data) keeps the attachment alive after this shared pointer goes.
    return found ? found->As<T>() : nullptr;
}

std::optional<Vector2> Skeleton::GetPointWorldPosition(const std::string& slotName,
                                                       const std::string& pointName) const {
    const Slot* slot = nullptr;
    const PointAttachment* point = FindAttachmentOn<PointAttachment>(slotName, pointName, slot);
    if (!point) return std::nullopt;
    return point->ComputeWorldPosition(slot->bone());
}

std::optional<float> Skeleton::GetPointWorldRotation(const std::string& slotName,
                                                     const std::string& pointName) const {
    const Slot* slot = nullptr;
    const PointAttachment* point = FindAttachmentOn<PointAttachment>(slotName, pointName, slot);
    if (!point) return std::nullopt;
    return point->ComputeWorldRotation(slot->bone());
}

std::vector<Vector2> Skeleton::GetBoundingBoxWorldVertices(const std::string& slotName,
                                                           const std::string& boxName) const {
    const Slot* slot = nullptr;
    const BoundingBoxAttachment* box = FindAttachmentOn<BoundingBoxAttachment>(slotName, boxName, slot);
    if (!box) return {};
    return box->ComputeWorldVertices(slot->bone());
}

}  // namespace engine
