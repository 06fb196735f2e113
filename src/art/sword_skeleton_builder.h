#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/sword_look.h"
#include "engine/math/vector.h"
#include "engine/skeleton/skeleton_data.h"

namespace game {

// The sword skeleton: a hilt at the origin and a blade along +x on the bone "bone" (followed by the sword's
// hit area). One skin per sword type and level, "kiem_<type>_<level>" with level 1..3, each a longer and
// wider blade than the level before; its hit polygon is the box "bounding_weapon" in the slot of that name.
class SwordSkeletonBuilder {
public:
    static inline const std::string SKELETON_NAME = "sword";
    static inline const std::string BONE_ROOT = "root";
    static inline const std::string BONE_BLADE = "bone";
    static inline const std::string SLOT_HILT = "hilt";
    static inline const std::string SLOT_BLADE = "blade";
    static inline const std::string SLOT_EDGE = "edge";
    static inline const std::string SLOT_BOUNDING_WEAPON = "bounding_weapon";
    static constexpr int SWORD_COUNT = 15;
    static constexpr int LEVEL_COUNT = 3;
    // Skeleton units of a level-1 blade of relative length 1 (the same unit as a fish's length).
    static constexpr float UNIT = 16;

    // "kiem_<swordType>_<level>", level counted from 1.
    static std::string SkinName(int swordType, int level);
    // The whole skeleton; a sword type missing from `looks` is drawn as SwordLook::Plain().
    static std::shared_ptr<const engine::SkeletonData> Build(const std::map<int, SwordLook>& looks);
    static void AddSwordSkin(engine::SkeletonData& data, const std::string& name, const SwordLook& look, int level);
    // The blade's hit outline in the blade bone's space (counter-clockwise, hilt excluded).
    static std::vector<engine::Vector2> BladeOutline(const SwordLook& look, int level);

private:
    struct Blade {
        float hilt;
        float length;
        float width;
    };
    static Blade BladeOf(const SwordLook& look, int level);
};

}  // namespace game
