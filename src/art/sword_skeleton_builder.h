#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/sword_look.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/skeleton/skeleton_data.h"

namespace game {

// The sword skeleton: a hilt at the origin and a blade along +x on the bone "bone" (followed by the sword's
// hit area). One skin per sword type and level, "kiem_<type>_<level>" with level 1..3, each a longer and
// wider blade than the level before; its hit polygon is the blade's own outline, the box "bounding_weapon"
// in the slot of that name, so the sword hits exactly where it is drawn.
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

    // The blade of one skin in the blade bone's space, the one shape both the art and the hit area use.
    // `outline` runs counter-clockwise from the base along the lower edge to the tip and back along the
    // upper edge (hilt excluded); `ridge[i]` is the point of the blade's spine that the bevel from
    // `outline[i]` slopes up to (a point of the outline itself at a tip). `tip` is the index of the point
    // ending the lower edge; `jewel` a roomy spot near the base where the higher levels set a gem.
    struct BladeShape {
        std::vector<engine::Vector2> outline;
        std::vector<engine::Vector2> ridge;
        std::size_t tip = 0;
        engine::Vector2 jewel;
    };

    // "kiem_<swordType>_<level>", level counted from 1.
    static std::string SkinName(int swordType, int level);
    // The drawing name of a sword skin's part: "sword/<skin>/<slot>".
    static std::string PartPath(const std::string& skin, const std::string& slot) {
        return "sword/" + skin + "/" + slot;
    }
    // The look of `swordType`, or SwordLook::Plain() for a type missing from `looks`.
    static SwordLook LookOf(const std::map<int, SwordLook>& looks, int swordType);
    // The whole skeleton; a sword type missing from `looks` is drawn as SwordLook::Plain().
    static std::shared_ptr<const engine::SkeletonData> Build(const std::map<int, SwordLook>& looks);
    static void AddSwordSkin(engine::SkeletonData& data, const std::string& name, const SwordLook& look,
                             int level);
    // The blade at `level` (clamped to 1..LEVEL_COUNT), shaped by the look's blade kind.
    static BladeShape Shape(const SwordLook& look, int level);
    // The blade's hit outline: Shape(look, level).outline.
    static std::vector<engine::Vector2> BladeOutline(const SwordLook& look, int level);
    // The box the blade's pictures (slots "blade" and "edge") fill: the outline's bounds.
    static engine::Rect BladeBox(const SwordLook& look, int level);
    // The box of the hilt's picture: from the origin to the blade's base, as tall as the guard.
    static engine::Rect HiltBox(const SwordLook& look, int level);

private:
    struct Blade {
        float hilt;
        float length;
        float width;
    };
    static Blade BladeOf(const SwordLook& look, int level);
};

}  // namespace game
