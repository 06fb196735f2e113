#include "art/fish_skeleton_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/skeleton_parts.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

namespace {
// Setup positions of the bones in the body bone's space, laid out for a fish of relative length 1.2 (the
// middle of the range); each skin places its parts relative to these, so every species lines up.
constexpr Vector2 HEAD_AT{5.5f, 0};
constexpr Vector2 TAIL_AT{-6, 0};
constexpr Vector2 FIN_AT{1, -1.5f};
constexpr Vector2 FIN_TOP_AT{0, 3};
// The crown floats over the tallest heads and bobs with the swim.
constexpr Vector2 CROWN_AT{1.5f, 8.5f};

// Where the parts of one species sit: the body is a super-ellipse from `back` to `nose` with half-height
// `b`; the tail fin reaches `tail` units behind it.
struct Measure {
    float nose;
    float back;
    float center;
    float a;
    float b;
    float tail;
    float exponent;
};

// Roundness of each silhouette: 2 is an ellipse, lower is more diamond-like, higher is more slab-like.
float Exponent(FishSpecies::Body body) {
    switch (body) {
        case FishSpecies::Body::Angular: return 1.3f;
        case FishSpecies::Body::Spiky: return 1.8f;
        case FishSpecies::Body::Round: return 2.2f;
        case FishSpecies::Body::Long: return 2.4f;
        case FishSpecies::Body::Eel: return 3.5f;
        case FishSpecies::Body::Torpedo:
        case FishSpecies::Body::Flat: break;
    }
    return 2;
}

Measure MeasureOf(const FishSpecies& s) {
    float length = FishSkeletonBuilder::UNIT * s.length;
    float tail = length * (s.body == FishSpecies::Body::Eel ? 0.12f : 0.22f);
    Measure m{};
    m.nose = length / 2;
    m.back = -length / 2 + tail;
    m.center = (m.nose + m.back) / 2;
    m.a = (m.nose - m.back) / 2;
    m.b = FishSkeletonBuilder::UNIT * s.height / 2;
    m.tail = tail;
    m.exponent = Exponent(s.body);
    return m;
}

// A point of the body's super-ellipse at angle t (radians, 0 at the snout, counter-clockwise).
Vector2 BodyPoint(const Measure& m, float t) {
    float e = 2 / m.exponent;
    auto signedPow = [e](float v) { return std::copysign(std::pow(std::fabs(v), e), v); };
    return {m.center + m.a * signedPow(std::cos(t)), m.b * signedPow(std::sin(t))};
}

// Fin sizes as fractions of the body's half-length and half-height: dorsal fin, then side fin.
struct FinShape {
    Vector2 top;
    Vector2 side;
};

FinShape FinShapeOf(FishSpecies::Fin fin) {
    switch (fin) {
        case FishSpecies::Fin::Sail: return {{0.9f, 0.8f}, {0.5f, 0.4f}};
        case FishSpecies::Fin::Ribbon: return {{1.4f, 0.35f}, {0.45f, 0.3f}};
        case FishSpecies::Fin::Fan: return {{0.6f, 0.55f}, {0.6f, 0.5f}};
        case FishSpecies::Fin::Spike: return {{0.7f, 0.6f}, {0.4f, 0.35f}};
        case FishSpecies::Fin::Small: break;
    }
    return {{0.35f, 0.3f}, {0.4f, 0.3f}};
}

std::string PartPath(const std::string& skin, const std::string& part) { return "fish/" + skin + "/" + part; }

Color CrownColor(int crown) {
    switch (crown) {
        case 3: return {1.0f, 0.8f, 0.2f, 1};
        case 2: return {0.8f, 0.82f, 0.88f, 1};
        default: return {0.8f, 0.5f, 0.22f, 1};
    }
}
}  // namespace

std::vector<Vector2> FishSkeletonBuilder::BodyOutline(const FishSpecies& species) {
    constexpr int ARC_STEPS = 6;
    // Half-angle, seen from the body's centre, of the gap where the tail joins.
    constexpr float JOINT = 0.55f;
    Measure m = MeasureOf(species);
    std::vector<Vector2> outline;
    for (int i = 0; i <= ARC_STEPS; ++i) outline.push_back(BodyPoint(m, (Mathf::PI - JOINT) * i / ARC_STEPS));
    outline.push_back({m.back - m.tail, 0.84f * m.b});
    outline.push_back({m.back - 0.55f * m.tail, 0});
    outline.push_back({m.back - m.tail, -0.84f * m.b});
    for (int i = 0; i < ARC_STEPS; ++i)
        outline.push_back(BodyPoint(m, Mathf::PI + JOINT + (Mathf::PI - JOINT) * i / ARC_STEPS));
    return outline;
}

void FishSkeletonBuilder::AddFishSkin(SkeletonData& data, const std::string& name, const FishSpecies& species) {
    Skin& skin = data.AddSkin(name);
    Measure m = MeasureOf(species);
    FinShape fins = FinShapeOf(species.fin);
    auto slot = [&](const std::string& slotName) { return data.FindSlotIndex(slotName); };
    auto part = [&](const std::string& slotName, Vector2 center, Vector2 size, Color color) {
        SkeletonParts::Region(skin, slot(slotName), slotName, PartPath(name, slotName), center, size, color);
    };

    part(SLOT_TAIL, Vector2{m.back - m.tail / 2, 0} - TAIL_AT, {m.tail * 1.25f, m.b * 1.7f}, species.colorFin);
    part(SLOT_FIN_TOP, Vector2{m.center - 0.1f * m.a, 0.9f * m.b} - FIN_TOP_AT,
         Vector2::Scale(fins.top, {m.a, m.b}), species.colorFin);
    part(SLOT_BODY, {m.center, 0}, {2 * m.a, 2 * m.b}, species.colorTop);
    part(SLOT_PATTERN, {m.center, 0}, {1.84f * m.a, 1.72f * m.b}, species.patternColor);
    part(SLOT_FIN, Vector2{m.center + 0.15f * m.a, -0.3f * m.b} - FIN_AT, Vector2::Scale(fins.side, {m.a, m.b}),
         species.colorFin);
    float eye = std::clamp(0.22f * m.b * 2, 0.8f, 2.6f);
    part(SLOT_EYE, Vector2{m.nose - 0.38f * m.a, 0.25f * m.b} - HEAD_AT, {eye, eye}, Color::white());

    // The sword's hilt sits just inside the snout so the blade grows out of it.
    float mountX = m.nose - 0.03f * FishSkeletonBuilder::UNIT * species.length;
    SkeletonParts::Point(skin, slot(SLOT_WEAPON), SLOT_WEAPON, Vector2{mountX, 0} - HEAD_AT);
    SkeletonParts::Box(skin, slot(SLOT_BOUNDING_FISH), SLOT_BOUNDING_FISH, BodyOutline(species));
}

void FishSkeletonBuilder::AddCrownSkin(SkeletonData& data, int crown) {
    std::string name = CrownSkinName(crown);
    Skin& skin = data.AddSkin(name);
    float grow = static_cast<float>(crown);
    SkeletonParts::Region(skin, data.FindSlotIndex(SLOT_CROWN), SLOT_CROWN, "crown/" + name, {0, 0},
                          {4.5f + 0.6f * grow, 3.2f + 0.4f * grow}, CrownColor(crown));
}

void FishSkeletonBuilder::AddBonesAndSlots(SkeletonData& data) {
    int root = data.AddBone({.name = BONE_ROOT});
    int body = data.AddBone({.name = BONE_BODY, .parent = root});
    int head = data.AddBone({.name = BONE_HEAD, .parent = body, .x = HEAD_AT.x, .y = HEAD_AT.y});
    int tail = data.AddBone({.name = BONE_TAIL, .parent = body, .x = TAIL_AT.x, .y = TAIL_AT.y});
    int fin = data.AddBone({.name = BONE_FIN, .parent = body, .x = FIN_AT.x, .y = FIN_AT.y});
    int finTop = data.AddBone({.name = BONE_FIN_TOP, .parent = body, .x = FIN_TOP_AT.x, .y = FIN_TOP_AT.y});
    int crown = data.AddBone({.name = BONE_CROWN, .parent = body, .x = CROWN_AT.x, .y = CROWN_AT.y});
    const std::array<std::pair<const std::string*, int>, 9> slots{{
        {&SLOT_TAIL, tail},
        {&SLOT_FIN_TOP, finTop},
        {&SLOT_BODY, body},
        {&SLOT_PATTERN, body},
        {&SLOT_FIN, fin},
        {&SLOT_EYE, head},
        {&SLOT_WEAPON, head},
        {&SLOT_BOUNDING_FISH, body},
        {&SLOT_CROWN, crown},
    }};
    for (const auto& [name, bone] : slots) data.AddSlot({.name = *name, .bone = bone, .attachmentName = *name});
}

void FishSkeletonBuilder::AddAnimations(SkeletonData& data) {
    // Only the tail, the fins and the crown move: the body and snout stay still so the mounted sword and the
    // body's hit area stay where they were placed.
    struct Motion {
        const std::string* name;
        float period;
        float tail;
        float fin;
        float finTop;
    };
    const std::array<Motion, 3> motions{{
        {&ANIM_SWIM, 0.9f, 14, -18, 4},
        {&ANIM_SWIM_FAST, 0.45f, 22, -28, 6},
        {&ANIM_IDLE, 2.0f, 6, -12, 2},
    }};
    for (const Motion& motion : motions) {
        Animation& a = data.AddAnimation(*motion.name, motion.period);
        SkeletonParts::Wiggle(a, data.FindBoneIndex(BONE_TAIL), motion.period, motion.tail);
        SkeletonParts::Flap(a, data.FindBoneIndex(BONE_FIN), motion.period, motion.fin);
        SkeletonParts::Wiggle(a, data.FindBoneIndex(BONE_FIN_TOP), motion.period, motion.finTop);
        SkeletonParts::Bob(a, data.FindBoneIndex(BONE_CROWN), motion.period, {0, 0.5f});
    }
}

std::shared_ptr<const SkeletonData> FishSkeletonBuilder::Build(const std::map<int, FishSpecies>& species,
                                                               const FishSpecies& boss) {
    auto data = std::make_shared<SkeletonData>(SKELETON_NAME);
    AddBonesAndSlots(*data);
    AddFishSkin(*data, SkeletonData::DEFAULT_SKIN, boss);
    for (int type = 1; type <= FISH_SKIN_COUNT; ++type) {
        auto row = species.find(type);
        AddFishSkin(*data, std::to_string(type), row != species.end() ? row->second : FishSpecies::Plain());
    }
    for (int crown = 1; crown <= CROWN_COUNT; ++crown) AddCrownSkin(*data, crown);
    AddAnimations(*data);
    return data;
}

}  // namespace game
