#include "art/fish_skeleton_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/art_shapes.h"
#include "art/skeleton_parts.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

namespace {
// Setup positions of the bones in the body bone's space, laid out for a fish of relative length 1.2 (the
// middle of the range); each skin places its parts relative to these, so every species lines up.
constexpr Vector2 HEAD_AT{5.5f, 0};
constexpr Vector2 TAIL_AT{-6, 0};
// The side fin's hinge: behind the gills of the short fish, mid-flank on the long ones, inside every body.
constexpr Vector2 FIN_AT{2.5f, -1.2f};
constexpr Vector2 FIN_TOP_AT{0, 3};
// The crown floats over the tallest heads and bobs with the swim.
constexpr Vector2 CROWN_AT{1.5f, 8.5f};

// Points along each of the body's two arcs (over the back and under the belly).
constexpr int ARC_STEPS = 10;
// Half-angle, seen from the body's centre, of the gap where the tail joins.
constexpr float JOINT = 0.55f;
// The tail lobes' reach above and below the centre line, in body half-heights.
constexpr float LOBE_SPAN = 0.95f;
// An eel carries most of its length in the body: its tail takes this share of a fish's.
constexpr float EEL_TAIL = 0.55f;
// How far the tail's root reaches under the body, in body half-lengths, and how high it is there, as a share
// of the joint's height.
constexpr float TAIL_ROOT_REACH = 0.3f;
constexpr float TAIL_ROOT_HEIGHT = 0.5f;
// The dorsal fin's height is kept readable on flat fish, below the crown on tall ones and no horn on short
// ones; its base reaches
// this share of the body's local height under the back (at most DORSAL_DEPTH units), hiding its swing.
constexpr float DORSAL_MIN = 1.2f;
constexpr float DORSAL_MAX = 5.5f;
constexpr float DORSAL_ASPECT = 0.9f;  // at most this many times as high as its base is long
constexpr float DORSAL_BASE = 0.4f;
constexpr float DORSAL_DEPTH = 2;
constexpr int DORSAL_BASE_POINTS = 5;
// The side fin points back and down by this many degrees.
constexpr float SIDE_FIN_TILT = 30;
// The eye: how far behind the snout (in body half-lengths), how high on the head (share of the local height
// from the belly) and how big (share of that height, kept between the limits).
constexpr float EYE_BACK = 0.34f;
constexpr float EYE_HEIGHT = 0.6f;
constexpr float EYE_SHARE = 0.38f;
constexpr float EYE_MIN = 1.3f;
constexpr float EYE_MAX = 3.0f;
constexpr float EYE_FIT = 0.5f;  // at most this many body half-lengths, so the eye stays behind the snout

// The silhouette of a body kind: super-ellipse exponents of the snout half and of the tail half (2 is an
// ellipse, lower is more diamond-like, higher more slab-like), and `hump`, how much more of the height lies
// above the centre line than below it (0: as much above as below).
struct Form {
    float front;
    float rear;
    float hump;
};

Form FormOf(FishSpecies::Body body) {
    switch (body) {
        case FishSpecies::Body::Angular:
            return {1.25f, 1.35f, 0.12f};
        case FishSpecies::Body::Spiky:
            return {1.6f, 1.9f, 0.1f};
        case FishSpecies::Body::Round:
            return {2.1f, 2.0f, 0.04f};
        case FishSpecies::Body::Long:
            return {1.9f, 2.7f, 0};
        case FishSpecies::Body::Eel:
            return {2.6f, 1.5f, 0};
        case FishSpecies::Body::Flat:
            return {2.6f, 2.4f, 0.22f};
        case FishSpecies::Body::Torpedo:
            break;
    }
    return {1.7f, 1.9f, 0.06f};
}

// The shapes of a fin kind, as outlines normalised to the body they grow on.
struct FinKind {
    float tailShare;  // share of the fish's length the tail fin takes
    // The upper lobe from the joint: x from the joint (0) to the tips (1), y in lobe spans; ends on the
    // notch.
    std::vector<Vector2> tail;
    Vector2 dorsalAlong;  // where the dorsal fin's base starts and ends, as shares of the body from the snout
    float dorsalHeight;   // in body half-heights
    float dorsalSweep;    // how far the fin's edge leans back per unit of its height
    std::vector<float> dorsal;  // the edge's heights along the base, snout side first, in dorsal heights
    Vector2 sideSize;           // side fin length and width, in body half-lengths and half-heights
    // The side fin from its hinge: x along the fin (1 at the tip), y across it in widths, upper edge first.
    std::vector<Vector2> side;
};

const FinKind& FinKindOf(FishSpecies::Fin fin) {
    static const std::array<FinKind, 5> kinds{{
        // Small: a short rounded fork, a little swept dorsal, a teardrop side fin.
        {0.2f,
         {{0.3f, 0.42f}, {0.72f, 0.8f}, {1, 1}, {0.9f, 0.52f}, {0.72f, 0}},
         {0.36f, 0.64f},
         0.55f,
         0.35f,
         {0, 0.85f, 1, 0.75f, 0.4f, 0},
         {0.5f, 0.5f},
         {{0, 0.18f}, {0.45f, 0.5f}, {0.85f, 0.42f}, {1, 0.1f}, {0.9f, -0.25f}, {0.5f, -0.4f}, {0, -0.18f}}},
        // Sail: a deep crescent fork, a tall sail along most of the back, a long pointed wing.
        {0.24f,
         {{0.32f, 0.3f}, {0.7f, 0.85f}, {1, 1.12f}, {0.84f, 0.56f}, {0.42f, 0}},
         {0.14f, 0.8f},
         1.05f,
         0.2f,
         {0, 0.9f, 1, 0.97f, 0.9f, 0.75f, 0.55f, 0.3f, 0},
         {0.65f, 0.42f},
         {{0, 0.18f}, {0.5f, 0.42f}, {1, 0.2f}, {0.95f, 0.02f}, {0.5f, -0.3f}, {0, -0.18f}}},
        // Ribbon: long thin trailing lobes, a low wavy fin down the whole back, a streamer side fin.
        {0.3f,
         {{0.22f, 0.3f}, {0.55f, 0.58f}, {0.85f, 0.86f}, {1, 1}, {0.92f, 0.66f}, {0.64f, 0.34f}, {0.42f, 0}},
         {0.16f, 0.97f},
         0.4f,
         0.1f,
         {0, 0.7f, 1, 0.8f, 1, 0.8f, 1, 0.8f, 0.9f, 0.5f, 0},
         {0.7f, 0.32f},
         {{0, 0.2f},
          {0.35f, 0.35f},
          {0.7f, 0.3f},
          {1, 0.5f},
          {0.97f, 0.12f},
          {0.65f, -0.22f},
          {0.3f, -0.3f},
          {0, -0.2f}}},
        // Fan: a broad rounded tail barely notched, a half-round dorsal, a rounded side fan.
        {0.22f,
         {{0.3f, 0.5f}, {0.62f, 0.92f}, {0.88f, 1.08f}, {1, 0.78f}, {0.95f, 0.36f}, {0.78f, 0}},
         {0.3f, 0.72f},
         0.8f,
         0.25f,
         {0, 0.6f, 0.88f, 1, 0.97f, 0.85f, 0.6f, 0},
         {0.55f, 0.6f},
         {{0, 0.12f},
          {0.45f, 0.6f},
          {0.8f, 0.62f},
          {0.98f, 0.35f},
          {1, 0},
          {0.9f, -0.35f},
          {0.6f, -0.55f},
          {0, -0.12f}}},
        // Spike: jagged sharp lobes, a crest of spines, a spiny side fin.
        {0.22f,
         {{0.3f, 0.42f},
          {0.5f, 0.78f},
          {0.55f, 0.62f},
          {0.8f, 0.92f},
          {1, 1.12f},
          {0.86f, 0.52f},
          {0.62f, 0}},
         {0.18f, 0.8f},
         0.85f,
         0.3f,
         {0, 1, 0.45f, 0.95f, 0.45f, 0.8f, 0.4f, 0.6f, 0},
         {0.5f, 0.5f},
         {{0, 0.18f},
          {0.55f, 0.5f},
          {0.78f, 0.66f},
          {0.76f, 0.4f},
          {1, 0.3f},
          {0.88f, 0.08f},
          {0.95f, -0.12f},
          {0.5f, -0.32f},
          {0, -0.18f}}},
    }};
    return kinds[static_cast<size_t>(fin)];
}

// Where the parts of one species sit: the body runs from `back` (the tail joint) to `nose` with `top` above
// and `bottom` below the centre line; the tail fin reaches `tail` units behind it.
struct Measure {
    float nose;
    float back;
    float center;
    float a;
    float b;  // half the body's height
    float top;
    float bottom;
    float tail;
    Form form;
};

Measure MeasureOf(const FishSpecies& s) {
    float length = FishSkeletonBuilder::UNIT * s.length;
    float share = FinKindOf(s.fin).tailShare * (s.body == FishSpecies::Body::Eel ? EEL_TAIL : 1);
    Measure m{};
    m.tail = length * share;
    m.nose = length / 2;
    m.back = -length / 2 + m.tail;
    m.center = (m.nose + m.back) / 2;
    m.a = (m.nose - m.back) / 2;
    m.b = FishSkeletonBuilder::UNIT * s.height / 2;
    m.form = FormOf(s.body);
    m.top = m.b * (1 + m.form.hump);
    m.bottom = m.b * (1 - m.form.hump);
    return m;
}

// A point of the body's super-ellipse at angle t (radians, 0 at the snout, counter-clockwise).
Vector2 BodyPoint(const Measure& m, float t) {
    float c = std::cos(t), s = std::sin(t);
    float e = 2 / (c >= 0 ? m.form.front : m.form.rear);
    auto signedPow = [e](float v) { return std::copysign(std::pow(std::fabs(v), e), v); };
    return {m.center + m.a * signedPow(c), (s >= 0 ? m.top : m.bottom) * signedPow(s)};
}

// Convex: the arc over the back (ARC_STEPS + 1 points, snout first, upper joint corner last), then the
// arc under the belly (ARC_STEPS points, lower joint corner first).
std::vector<Vector2> BodyShape(const Measure& m) {
    std::vector<Vector2> body;
    for (int i = 0; i <= ARC_STEPS; ++i) body.push_back(BodyPoint(m, (Mathf::PI - JOINT) * i / ARC_STEPS));
    for (int i = 0; i < ARC_STEPS; ++i)
        body.push_back(BodyPoint(m, Mathf::PI + JOINT + (Mathf::PI - JOINT) * i / ARC_STEPS));
    return body;
}

// The tail's outline behind the joint, from the upper lobe over the notch to the lower lobe.
std::vector<Vector2> TailLobes(const Measure& m, const FinKind& kind) {
    auto at = [&](Vector2 q, float side) {
        return Vector2{m.back - q.x * m.tail, side * q.y * LOBE_SPAN * m.b};
    };
    std::vector<Vector2> lobes;
    for (Vector2 q : kind.tail) lobes.push_back(at(q, 1));
    for (size_t i = kind.tail.size() - 1; i-- > 0;) lobes.push_back(at(kind.tail[i], -1));
    return lobes;
}

std::vector<Vector2> Tail(const Measure& m, const FinKind& kind, const std::vector<Vector2>& body) {
    Vector2 upper = body[ARC_STEPS], lower = body[ARC_STEPS + 1];
    std::vector<Vector2> tail{upper};
    for (Vector2 p : TailLobes(m, kind)) tail.push_back(p);
    float rootX = m.back + TAIL_ROOT_REACH * m.a;
    tail.insert(tail.end(),
                {lower, {rootX, TAIL_ROOT_HEIGHT * lower.y}, {rootX, TAIL_ROOT_HEIGHT * upper.y}});
    return tail;
}

std::vector<Vector2> DorsalFin(const Measure& m, const FinKind& kind, const FishSkeletonBuilder::Layout& at) {
    float from = m.nose - 2 * m.a * kind.dorsalAlong.x, to = m.nose - 2 * m.a * kind.dorsalAlong.y;
    float height =
        std::min(std::clamp(kind.dorsalHeight * m.b, DORSAL_MIN, DORSAL_MAX), DORSAL_ASPECT * (from - to));
    std::vector<Vector2> fin;
    const size_t n = kind.dorsal.size();
    for (size_t i = 0; i < n; ++i) {
        float x = Mathf::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(n - 1));
        float h = kind.dorsal[i] * height;
        fin.push_back({x - kind.dorsalSweep * h, at.SpanAt(x).y + h});
    }
    for (int i = DORSAL_BASE_POINTS - 1; i >= 0; --i) {
        float x = Mathf::LerpUnclamped(from, to, static_cast<float>(i) / (DORSAL_BASE_POINTS - 1));
        Vector2 span = at.SpanAt(x);
        fin.push_back({x, span.y - std::min(DORSAL_DEPTH, DORSAL_BASE * (span.y - span.x))});
    }
    return fin;
}

std::vector<Vector2> SideFin(const Measure& m, const FinKind& kind) {
    float tilt = SIDE_FIN_TILT * Mathf::Deg2Rad;
    Vector2 along = Vector2{-std::cos(tilt), -std::sin(tilt)} * (kind.sideSize.x * m.a);
    Vector2 across = Vector2{-std::sin(tilt), std::cos(tilt)} * (kind.sideSize.y * m.b);
    std::vector<Vector2> fin;
    for (Vector2 q : kind.side) fin.push_back(FIN_AT + along * q.x + across * q.y);
    return fin;
}

}  // namespace

Vector2 FishSkeletonBuilder::Layout::SpanAt(float x) const {
    Rect box = ArtShapes::Bounds(body);
    x = std::clamp(x, box.x, box.x + box.width);
    float lower = box.y + box.height, upper = box.y;
    for (size_t i = 0; i < body.size(); ++i) {
        Vector2 p = body[i], q = body[(i + 1) % body.size()];
        if ((p.x - x) * (q.x - x) > 0 || p.x == q.x) continue;
        float y = Mathf::LerpUnclamped(p.y, q.y, (x - p.x) / (q.x - p.x));
        lower = std::min(lower, y);
        upper = std::max(upper, y);
    }
    return {lower, upper};
}

FishSkeletonBuilder::Layout FishSkeletonBuilder::LayoutOf(const FishSpecies& species) {
    Measure m = MeasureOf(species);
    const FinKind& kind = FinKindOf(species.fin);
    Layout layout;
    layout.body = BodyShape(m);
    layout.tail = Tail(m, kind, layout.body);
    layout.finTop = DorsalFin(m, kind, layout);
    layout.fin = SideFin(m, kind);
    float eyeX = m.nose - EYE_BACK * m.a;
    Vector2 span = layout.SpanAt(eyeX);
    layout.eye = {eyeX, span.x + EYE_HEIGHT * (span.y - span.x)};
    layout.eyeSize = std::clamp(EYE_SHARE * (span.y - span.x), EYE_MIN, std::min(EYE_MAX, EYE_FIT * m.a));
    layout.bodyBox = ArtShapes::Bounds(layout.body);
    layout.tailBox = ArtShapes::Bounds(layout.tail);
    layout.finTopBox = ArtShapes::Bounds(layout.finTop);
    layout.finBox = ArtShapes::Bounds(layout.fin);
    float eyeBox = layout.eyeSize * (species.eyeGlow.a > 0 ? EYE_GLOW_REACH : 1);
    layout.eyeBox = {layout.eye.x - eyeBox / 2, layout.eye.y - eyeBox / 2, eyeBox, eyeBox};
    return layout;
}

// Every other point of the drawn arcs (the snout and both joint corners among them): the hit area runs
// through the drawn outline's own corners and departs from its curve by well under a unit, at half the
// points, which the physics pays for every step for every fish.
std::vector<Vector2> FishSkeletonBuilder::BodyOutline(const FishSpecies& species) {
    static_assert(ARC_STEPS % 2 == 0, "the joint corners must be kept");
    Measure m = MeasureOf(species);
    std::vector<Vector2> body = BodyShape(m);
    std::vector<Vector2> outline;
    for (int i = 0; i <= ARC_STEPS; i += 2) outline.push_back(body[static_cast<size_t>(i)]);
    std::vector<Vector2> lobes = TailLobes(m, FinKindOf(species.fin));
    outline.insert(outline.end(), lobes.begin(), lobes.end());
    for (int i = 0; i < ARC_STEPS; i += 2) outline.push_back(body[static_cast<size_t>(ARC_STEPS + 1 + i)]);
    return outline;
}

void FishSkeletonBuilder::AddFishSkin(SkeletonData& data, const std::string& name,
                                      const FishSpecies& species) {
    Skin& skin = data.AddSkin(name);
    Layout layout = LayoutOf(species);
    auto slot = [&](const std::string& slotName) { return data.FindSlotIndex(slotName); };
    auto part = [&](const std::string& slotName, const Rect& box, Vector2 boneAt) {
        SkeletonParts::Region(skin, slot(slotName), slotName, PartPath(name, slotName), box.center() - boneAt,
                              box.size(), Color::white());
    };
    part(SLOT_TAIL, layout.tailBox, TAIL_AT);
    part(SLOT_FIN_TOP, layout.finTopBox, FIN_TOP_AT);
    part(SLOT_BODY, layout.bodyBox, {});
    part(SLOT_PATTERN, layout.bodyBox, {});
    part(SLOT_FIN, layout.finBox, FIN_AT);
    part(SLOT_EYE, layout.eyeBox, HEAD_AT);

    // The sword's hilt sits just inside the snout so the blade grows out of it.
    float mountX = layout.bodyBox.max().x - 0.03f * FishSkeletonBuilder::UNIT * species.length;
    SkeletonParts::Point(skin, slot(SLOT_WEAPON), SLOT_WEAPON, Vector2{mountX, 0} - HEAD_AT);
    SkeletonParts::Box(skin, slot(SLOT_BOUNDING_FISH), SLOT_BOUNDING_FISH, BodyOutline(species));
}

Vector2 FishSkeletonBuilder::CrownSize(int crown) {
    float grow = static_cast<float>(crown);
    return {4.5f + 0.6f * grow, 3.2f + 0.4f * grow};
}

void FishSkeletonBuilder::AddCrownSkin(SkeletonData& data, int crown) {
    Skin& skin = data.AddSkin(CrownSkinName(crown));
    SkeletonParts::Region(skin, data.FindSlotIndex(SLOT_CROWN), SLOT_CROWN, CrownPath(crown), {0, 0},
                          CrownSize(crown), Color::white());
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
    for (const auto& [name, bone] : slots)
        data.AddSlot({.name = *name, .bone = bone, .attachmentName = *name});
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

FishSpecies FishSkeletonBuilder::SpeciesOf(const std::map<int, FishSpecies>& species, int type) {
    auto row = species.find(type);
    return row != species.end() ? row->second : FishSpecies::Plain();
}

std::shared_ptr<const SkeletonData> FishSkeletonBuilder::Build(const std::map<int, FishSpecies>& species,
                                                               const FishSpecies& boss) {
    auto data = std::make_shared<SkeletonData>(SKELETON_NAME);
    AddBonesAndSlots(*data);
    AddFishSkin(*data, SkeletonData::DEFAULT_SKIN, boss);
    for (int type = 1; type <= FISH_SKIN_COUNT; ++type)
        AddFishSkin(*data, std::to_string(type), SpeciesOf(species, type));
    for (int crown = 1; crown <= CROWN_COUNT; ++crown) AddCrownSkin(*data, crown);
    AddAnimations(*data);
    return data;
}

}  // namespace game
