#include "art/sword_skeleton_builder.h"

#include <algorithm>

#include "art/skeleton_parts.h"

namespace game {

using namespace engine;

std::string SwordSkeletonBuilder::SkinName(int swordType, int level) {
    return "kiem_" + std::to_string(swordType) + "_" + std::to_string(level);
}

SwordSkeletonBuilder::Blade SwordSkeletonBuilder::BladeOf(const SwordLook& look, int level) {
    // Each level adds 30 % length and 15 % width: the growth must read at a glance in the arena.
    float step = static_cast<float>(std::clamp(level, 1, LEVEL_COUNT) - 1);
    return {2.4f * (1 + 0.1f * step), UNIT * look.length * (1 + 0.3f * step),
            1.3f * look.WidthFactor() * (1 + 0.15f * step)};
}

std::vector<Vector2> SwordSkeletonBuilder::BladeOutline(const SwordLook& look, int level) {
    Blade b = BladeOf(look, level);
    float shoulder = b.hilt + 0.82f * b.length;
    return {{b.hilt, -b.width / 2}, {shoulder, -b.width / 2}, {b.hilt + b.length, 0}, {shoulder, b.width / 2},
            {b.hilt, b.width / 2}};
}

void SwordSkeletonBuilder::AddSwordSkin(SkeletonData& data, const std::string& name, const SwordLook& look,
                                        int level) {
    Skin& skin = data.AddSkin(name);
    Blade b = BladeOf(look, level);
    float mid = b.hilt + b.length / 2;
    auto part = [&](const std::string& slotName, Vector2 center, Vector2 size, Color color) {
        SkeletonParts::Region(skin, data.FindSlotIndex(slotName), slotName, "sword/" + name + "/" + slotName,
                              center, size, color);
    };
    part(SLOT_HILT, {b.hilt / 2, 0}, {b.hilt, b.width * 1.8f}, look.colorHilt);
    part(SLOT_BLADE, {mid, 0}, {b.length, b.width}, look.colorBlade);
    part(SLOT_EDGE, {mid, b.width * 0.15f}, {b.length * 0.9f, b.width * 0.3f}, look.colorEdge);
    SkeletonParts::Box(skin, data.FindSlotIndex(SLOT_BOUNDING_WEAPON), SLOT_BOUNDING_WEAPON,
                       BladeOutline(look, level));
}

std::shared_ptr<const SkeletonData> SwordSkeletonBuilder::Build(const std::map<int, SwordLook>& looks) {
    auto data = std::make_shared<SkeletonData>(SKELETON_NAME);
    int root = data->AddBone({.name = BONE_ROOT});
    int blade = data->AddBone({.name = BONE_BLADE, .parent = root});
    for (const std::string* slot : {&SLOT_HILT, &SLOT_BLADE, &SLOT_EDGE, &SLOT_BOUNDING_WEAPON})
        data->AddSlot({.name = *slot, .bone = blade, .attachmentName = *slot});
    for (int type = 1; type <= SWORD_COUNT; ++type) {
        auto row = looks.find(type);
        const SwordLook look = row != looks.end() ? row->second : SwordLook::Plain();
        for (int level = 1; level <= LEVEL_COUNT; ++level) AddSwordSkin(*data, SkinName(type, level), look, level);
    }
    return data;
}

}  // namespace game
