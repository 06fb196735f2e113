#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/bone_data.h"
#include "engine/skeleton/skin.h"
#include "engine/skeleton/slot_data.h"

namespace engine {

// The shared, read-only description of a skeleton: bones (parents before children), slots in draw order,
// named skins and named animations. Built once (by the game's art) and shared by every Skeleton made from it.
class SkeletonData {
public:
    // The skin that holds attachments shared by every look; lookups fall back to it.
    static inline const std::string DEFAULT_SKIN = "default";

    explicit SkeletonData(std::string name) : dataName(std::move(name)) {}
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;
    SkeletonData(SkeletonData&&) = default;
    SkeletonData& operator=(SkeletonData&&) = default;

    const std::string& name() const { return dataName; }

    // Adds a bone and returns its index. Throws ContentError when the name is taken or the parent is not an
    // earlier bone (only the first bone may have no parent).
    int AddBone(BoneData bone);
    // Adds a slot above the earlier ones and returns its index. Throws ContentError for a taken name or an
    // unknown bone.
    int AddSlot(SlotData slot);
    // The skin of that name, created empty when absent. References stay valid as more skins are added.
    Skin& AddSkin(const std::string& name);
    // Adds (or replaces) an animation; references stay valid as more are added.
    Animation& AddAnimation(const std::string& name, float duration);

    const std::vector<BoneData>& bones() const { return boneList; }
    const std::vector<SlotData>& slots() const { return slotList; }
    const std::vector<std::shared_ptr<const Skin>>& skins() const { return skinList; }
    const std::deque<Animation>& animations() const { return animationList; }

    // Lookups by name; null (or -1 for indices) when absent.
    const BoneData* FindBone(const std::string& name) const;
    int FindBoneIndex(const std::string& name) const;
    const SlotData* FindSlot(const std::string& name) const;
    int FindSlotIndex(const std::string& name) const;
    std::shared_ptr<const Skin> FindSkin(const std::string& name) const;
    const Animation* FindAnimation(const std::string& name) const;
    // The skin named "default", or null when the data has none.
    std::shared_ptr<const Skin> defaultSkin() const { return FindSkin(DEFAULT_SKIN); }

private:
    std::string dataName;
    std::vector<BoneData> boneList;
    std::vector<SlotData> slotList;
    std::vector<std::shared_ptr<const Skin>> skinList;
    std::vector<Skin*> editableSkins;  // the same skins, writable while the data is being built
    std::deque<Animation> animationList;
};

}  // namespace engine
