#include "art/sword_skeleton_builder.h"

#include <algorithm>
#include <cmath>

#include "art/art_shapes.h"
#include "art/skeleton_parts.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

namespace {

using Kind = SwordLook::Blade;

// One cross-section of a ribbon blade: at `u` (0 base .. 1 tip) the spine sits at `centre`, the lower edge
// `below` it and the upper edge `above` it, all in half-widths of the blade.
struct Section {
    float u;
    float centre;
    float below;
    float above;
};

// A blade made of cross-sections and a point at u = 1, `tip` half-widths up.
struct Ribbon {
    std::vector<Section> sections;
    float tip = 0;
};

// A point of a hand-drawn half outline and the ridge point its bevel slopes to, in (u, half-widths).
struct Facet {
    float u, v, ridgeU, ridgeV;
};

// Where the gem goes: `u` along the blade plus `across` half-widths further, `v` half-widths up.
struct Jewel {
    float u, across, v;
};

// Straight, tapering profiles: a classic blade with a ricasso step and a spear point, a thin rapier and a
// faceted crystal shard.
const Ribbon STRAIGHT{{{0, 0, 1, 1},
                       {0.05f, 0, 1, 1},
                       {0.08f, 0, 0.84f, 0.84f},
                       {0.7f, 0, 0.78f, 0.78f},
                       {0.88f, 0, 0.5f, 0.5f}},
                      0};
const Ribbon NEEDLE{{{0, 0, 1, 1}, {0.05f, 0, 1, 1}, {0.09f, 0, 0.62f, 0.62f}, {0.6f, 0, 0.46f, 0.46f}}, 0};
const Ribbon CRYSTAL{{{0, 0, 0.42f, 0.42f},
                      {0.1f, 0, 0.66f, 0.5f},
                      {0.24f, 0.04f, 0.52f, 0.8f},
                      {0.38f, 0, 1, 0.6f},
                      {0.52f, 0.02f, 0.7f, 0.96f},
                      {0.66f, 0, 0.82f, 0.56f},
                      {0.8f, 0, 0.46f, 0.62f}},
                     0.06f};
// A cleaver: its belly swells toward the front and sweeps up to a point under the spine; the ridge runs
// low, near the edge, so the wide face above it is flat.
const Ribbon BROAD{{{0, -0.55f, 0.2f, 1.3f},
                    {0.05f, -0.55f, 0.33f, 1.45f},
                    {0.45f, -0.55f, 0.35f, 1.45f},
                    {0.75f, -0.55f, 0.45f, 1.45f},
                    {0.88f, -0.45f, 0.45f, 1.32f},
                    {0.95f, -0.15f, 0.35f, 0.9f}},
                   0.55f};

// A sabre: the spine bends up and the edge swells out before sweeping up to the point; the ridge runs
// near the edge, leaving a wide flat face.
Ribbon Curved() {
    Ribbon r;
    constexpr int STEPS = 8;
    constexpr float BEND = 1.35f;
    for (int i = 0; i <= STEPS; ++i) {
        float u = 0.94f * static_cast<float>(i) / STEPS;
        float swell = (0.82f + 0.45f * u) * (u < 0.7f ? 1 : 1 - 2.4f * (u - 0.7f));
        float spine = BEND * u * u + 0.5f - 0.1f * u, edge = BEND * u * u - swell;
        float ridge = edge + 0.3f * (spine - edge);
        r.sections.push_back({u, ridge, ridge - edge, spine - ridge});
    }
    r.tip = BEND + 0.13f;
    return r;
}

// A kris: a broad asymmetric base, then three waves of the whole blade, narrowing to the point.
Ribbon Wavy() {
    Ribbon r{{{0, 0, 1, 0.66f}, {0.07f, 0, 0.96f, 0.66f}}, 0};
    constexpr int STEPS = 14;
    constexpr float WAVES = 3;
    for (int i = 0; i <= STEPS; ++i) {
        float t = static_cast<float>(i) / STEPS;
        float centre = 0.32f * (1 - 0.4f * t) * std::sin(2 * Mathf::PI * WAVES * t);
        float half = 0.64f - 0.34f * t;
        r.sections.push_back({0.12f + 0.8f * t, centre, half, half});
    }
    return r;
}

// A sawfish bill: a blunt-ended core with paired spikes, each an arrowhead pointing to the tip.
Ribbon Serrated() {
    Ribbon r{{{0, 0, 0.6f, 0.6f}, {0.08f, 0, 0.58f, 0.58f}}, 0};
    constexpr int TEETH = 6;
    for (int k = 0; k < TEETH; ++k) {
        float u = 0.12f + 0.13f * static_cast<float>(k);
        float core = 0.56f - 0.18f * u;
        float tooth = 1 - 0.05f * static_cast<float>(k);
        r.sections.push_back({u, 0, core, core});
        r.sections.push_back({u + 0.015f, 0, tooth, tooth});
        r.sections.push_back({u + 0.075f, 0, core * 0.96f, core * 0.96f});
    }
    r.sections.push_back({0.96f, 0, 0.3f, 0.3f});
    return r;
}

// The lower half of a trident from the shaft to the point: shaft, flared crossbar, a barbed side prong and
// the spear-headed middle prong. The upper half mirrors it.
const std::vector<Facet> TRIDENT{
    {0, -0.2f, 0, 0},
    {0.44f, -0.2f, 0.44f, 0},
    {0.49f, -0.32f, 0.49f, 0},
    {0.53f, -0.22f, 0.53f, 0},
    {0.56f, -0.62f, 0.58f, -0.36f},
    {0.6f, -0.96f, 0.64f, -0.8f},
    {0.7f, -1, 0.7f, -0.85f},
    {0.9f, -0.84f, 0.9f, -0.84f},
    {0.77f, -0.7f, 0.77f, -0.84f},
    {0.69f, -0.66f, 0.69f, -0.82f},
    {0.66f, -0.34f, 0.62f, -0.3f},
    {0.7f, -0.16f, 0.7f, 0},
    {0.83f, -0.16f, 0.83f, 0},
    {0.86f, -0.36f, 0.86f, 0},
};

// The cross-sections of every blade kind but the trident.
Ribbon RibbonOf(Kind kind) {
    switch (kind) {
        case Kind::Needle:
            return NEEDLE;
        case Kind::Serrated:
            return Serrated();
        case Kind::Curved:
            return Curved();
        case Kind::Broad:
            return BROAD;
        case Kind::Wavy:
            return Wavy();
        case Kind::Crystal:
            return CRYSTAL;
        case Kind::Straight:
        case Kind::Trident:
            break;
    }
    return STRAIGHT;
}

Jewel JewelOf(Kind kind) {
    switch (kind) {
        case Kind::Trident:
            return {0.6f, 0, 0};
        case Kind::Crystal:
            return {0.38f, 0, 0.02f};
        case Kind::Broad:
            return {0, 1.3f, 0.05f};
        case Kind::Needle:
            return {0, 1.1f, 0};
        default:
            return {0, 1, 0};
    }
}

}  // namespace

std::string SwordSkeletonBuilder::SkinName(int swordType, int level) {
    return "kiem_" + std::to_string(swordType) + "_" + std::to_string(level);
}

SwordSkeletonBuilder::Blade SwordSkeletonBuilder::BladeOf(const SwordLook& look, int level) {
    // Each level adds 30 % length and 15 % width: the growth must read at a glance in the arena.
    float step = static_cast<float>(std::clamp(level, 1, LEVEL_COUNT) - 1);
    return {2.4f * (1 + 0.1f * step), UNIT * look.length * (1 + 0.3f * step),
            1.8f * look.WidthFactor() * (1 + 0.15f * step)};
}

SwordSkeletonBuilder::BladeShape SwordSkeletonBuilder::Shape(const SwordLook& look, int level) {
    const Blade b = BladeOf(look, level);
    const float half = b.width / 2;
    auto at = [&](float u, float v) { return Vector2{b.hilt + u * b.length, v * half}; };
    BladeShape shape;
    auto add = [&](Vector2 point, Vector2 ridge) {
        shape.outline.push_back(point);
        shape.ridge.push_back(ridge);
    };
    if (look.blade == Kind::Trident) {
        for (const Facet& f : TRIDENT) add(at(f.u, f.v), at(f.ridgeU, f.ridgeV));
        shape.tip = shape.outline.size();
        add(at(1, 0), at(1, 0));
        for (auto f = TRIDENT.rbegin(); f != TRIDENT.rend(); ++f)
            add(at(f->u, -f->v), at(f->ridgeU, -f->ridgeV));
    } else {
        const Ribbon ribbon = RibbonOf(look.blade);
        for (const Section& s : ribbon.sections) add(at(s.u, s.centre - s.below), at(s.u, s.centre));
        shape.tip = shape.outline.size();
        add(at(1, ribbon.tip), at(1, ribbon.tip));
        for (auto s = ribbon.sections.rbegin(); s != ribbon.sections.rend(); ++s)
            add(at(s->u, s->centre + s->above), at(s->u, s->centre));
    }
    Jewel jewel = JewelOf(look.blade);
    shape.jewel = at(jewel.u, jewel.v) + Vector2{jewel.across * half, 0};
    return shape;
}

std::vector<Vector2> SwordSkeletonBuilder::BladeOutline(const SwordLook& look, int level) {
    return Shape(look, level).outline;
}

Rect SwordSkeletonBuilder::BladeBox(const SwordLook& look, int level) {
    return ArtShapes::Bounds(BladeOutline(look, level));
}

Rect SwordSkeletonBuilder::HiltBox(const SwordLook& look, int level) {
    // The guard grows with the level a little faster than the blade, and always stands clear of the
    // blade's base (a broad blade's, not a trident's shaft).
    std::vector<Vector2> outline = BladeOutline(look, level);
    float base = outline.back().y - outline.front().y;
    float step = static_cast<float>(std::clamp(level, 1, LEVEL_COUNT) - 1);
    float guard = std::max(2.6f * (1 + 0.18f * step), 1.45f * base);
    return {0, -guard / 2, BladeOf(look, level).hilt, guard};
}

void SwordSkeletonBuilder::AddSwordSkin(SkeletonData& data, const std::string& name, const SwordLook& look,
                                        int level) {
    Skin& skin = data.AddSkin(name);
    // The art draws its own colours, so every part is white here; slot and skeleton tints still apply.
    auto part = [&](const std::string& slotName, const Rect& box) {
        SkeletonParts::Region(skin, data.FindSlotIndex(slotName), slotName, PartPath(name, slotName),
                              box.center(), box.size(), Color::white());
    };
    Rect blade = BladeBox(look, level);
    part(SLOT_HILT, HiltBox(look, level));
    part(SLOT_BLADE, blade);
    part(SLOT_EDGE, blade);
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
        const SwordLook look = LookOf(looks, type);
        for (int level = 1; level <= LEVEL_COUNT; ++level)
            AddSwordSkin(*data, SkinName(type, level), look, level);
    }
    return data;
}

SwordLook SwordSkeletonBuilder::LookOf(const std::map<int, SwordLook>& looks, int swordType) {
    auto row = looks.find(swordType);
    return row != looks.end() ? row->second : SwordLook::Plain();
}

}  // namespace game
