/*
 * Fills a skeleton description and answers lookups by name with linear scans. Each add checks its
 * indices against what is already stored, so a bone must come after its parent and a slot after
 * its bone. The index an add returns is the position in the list, and it stays right because
 * nothing here removes or reorders entries.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/resources/content_error.h"

namespace engine {

namespace {
template <class T>
int IndexByName(const std::vector<T>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

int SkeletonData::AddBone(BoneData bone) {
    if (FindBoneIndex(bone.name) >= 0)
        throw ContentError("skeleton " + dataName + ": bone " + bone.name + " twice");
    // The first bone must have parent -1. With three bones stored, the next may name parent 0, 1
    // or 2, so a pass in list order meets each parent before its children.
    bool validParent = boneList.empty() ? bone.parent == -1
                                        : bone.parent >= 0 && bone.parent < static_cast<int>(boneList.size());
    if (!validParent)
        throw ContentError("skeleton " + dataName + ": bone " + bone.name + " has no earlier parent");
    boneList.push_back(std::move(bone));
    return static_cast<int>(boneList.size()) - 1;
}

int SkeletonData::AddSlot(SlotData slot) {
    if (FindSlotIndex(slot.name) >= 0)
        throw ContentError("skeleton " + dataName + ": slot " + slot.name + " twice");
    if (slot.bone < 0 || slot.bone >= static_cast<int>(boneList.size()))
        throw ContentError("skeleton " + dataName + ": slot " + slot.name + " on an unknown bone");
    slotList.push_back(std::move(slot));
    return static_cast<int>(slotList.size()) - 1;
}

Skin& SkeletonData::AddSkin(const std::string& name) {
    for (Skin* s : editableSkins)
        if (s->name() == name) return *s;
    auto skin = std::make_shared<Skin>(name);
    // The shared pointer in skinList owns the skin; this raw one only keeps it writable, so the
    // two lists must grow together.
    editableSkins.push_back(skin.get());
    skinList.push_back(skin);
    return *skin;
}

Animation& SkeletonData::AddAnimation(const std::string& name, float duration) {
    // Replacing assigns in place, so earlier references to this animation now see the new
    // contents.
    for (Animation& a : animationList)
        if (a.name() == name) return a = Animation(name, duration);
    return animationList.emplace_back(name, duration);
}

const BoneData* SkeletonData::FindBone(const std::string& name) const {
    int i = FindBoneIndex(name);
    // The pointer leads into a vector, so a later AddBone may leave it dangling; the index stays
    // good.
    return i < 0 ? nullptr : &boneList[static_cast<size_t>(i)];
}

int SkeletonData::FindBoneIndex(const std::string& name) const { return IndexByName(boneList, name); }

const SlotData* SkeletonData::FindSlot(const std::string& name) const {
    int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &slotList[static_cast<size_t>(i)];
}

int SkeletonData::FindSlotIndex(const std::string& name) const { return IndexByName(slotList, name); }

std::shared_ptr<const Skin> SkeletonData::FindSkin(const std::string& name) const {
    for (const auto& s : skinList)
        if (s->name() == name) return s;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
    for (const Animation& a : animationList)
        if (a.name() == name) return &a;
    return nullptr;
}

}  // namespace engine
