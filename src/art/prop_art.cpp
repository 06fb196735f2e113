/*
 * Draws the key, cage, chest, loading fish and merfolk parts and registers them as sprites under
 * the paths of their skeleton regions. Register walks the region attachments of each skin of six
 * skeletons, finds a recipe by skeleton, skin and slot name, records it as a mesh at the region's
 * size and registers that mesh's drawing. A recipe gets a painter and a Part, through which it can
 * ask where a neighbouring part of the same skin lies. Shapes are mostly fractions of the region's
 * box, y up, while outline widths are fixed in skeleton units.
 */
#include "art/prop_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "art/art_shapes.h"
#include "art/cage_art.h"
#include "art/merfolk_art.h"
#include "art/merfolk_look.h"
#include "art/picture_mesh.h"
#include "art/prop_skeletons.h"
#include "art/skeleton_library.h"
#include "art/tone.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_art.h"
#include "engine/skeleton/region_attachment.h"

namespace game {

using namespace engine;

namespace {

constexpr float LINE = 0.13f;  // outline width in skeleton units

// What a part's drawing is told: its box, and where the other parts of its skin lie.
struct Part {
    // These are references only: a Part lasts for one recording in Register, and a recipe must not
    // keep it.
    const RegionAttachment& region;
    const SkeletonData& data;
    const Skin& skin;

    Vector2 size() const { return {region.width, region.height}; }
    // The box of the region shown in slot `slotName` of the same skin, in this part's box units (both parts
    // on one bone, unturned); this part's own box when there is none.
    Rect BoxOf(const std::string& slotName) const {
        for (const auto& [key, attachment] : skin.attachments()) {
            const auto* other = attachment->As<RegionAttachment>();
            // The first number of an attachment's key is its slot's index in the skeleton.
            // Attachments that are not regions have no box and are passed over.
            if (!other || data.slots()[static_cast<std::size_t>(key.first)].name != slotName) continue;
            // Offsets are the boxes' centres on the bone, so the difference between them, plus
            // half this box, less half the other, gives the other's lower left corner. A 4 by 4
            // part at (0, 0) sees a 2 by 2 one at (0, 3) with its corner at (1, 4), just above its
            // own box.
            Vector2 corner =
                other->offset - region.offset + size() * 0.5f - Vector2{other->width, other->height} * 0.5f;
            return {corner.x, corner.y, other->width, other->height};
        }
        return {0, 0, region.width, region.height};
    }
    // The merfolk look of this skin: the mermaid's, or the captive numbered by the skin's name.
    const MerfolkLook& look() const {
        if (data.name() == PropSkeletons::MERMAID) return MerfolkLook::Mermaid();
        // atoi gives 0 for a name that does not start with a number, and the clamp turns that into
        // captive 1; a skin named "9" would get captive 6.
        int number = std::atoi(skin.name().c_str());
        number = std::clamp(number, 1, MerfolkLook::CAPTIVE_COUNT);
        return MerfolkLook::Captives()[static_cast<std::size_t>(number - 1)];
    }
};

using Recipe = std::function<void(Painter&, const Part&)>;

// --- The treasure key in its bubble.

constexpr Color BUBBLE_RIM{0.86f, 0.98f, 1.0f, 1};

void BubbleBack(Painter& painter, const Part& part) {
    Vector2 s = part.size(), c = s * 0.5f;
    // The middle is almost clear and the edge denser, so the ball reads as hollow. The 0.94 is
    // also BubbleHalf's factor, so the outlines agree when a half is as tall as this box and half
    // as wide.
    painter.FillEllipse(c, c * 0.94f, Color{0.78f, 0.96f, 1.0f, 0.1f}, Color{0.5f, 0.84f, 1.0f, 0.38f}, 28);
    painter.FillEllipse(c - Vector2{0, s.y * 0.28f}, {s.x * 0.3f, s.y * 0.1f}, Color{1, 1, 1, 0.22f},
                        Color{1, 1, 1, 0}, 12);
}

// One half of the bubble's front: a glowing rim and its shine; `left` is the half with the big highlight.
void BubbleHalf(Painter& painter, const Part& part, bool left) {
    Vector2 s = part.size();
    // The bubble's middle sits on the half's inner edge, a hair inside so the rim's ends stay in the box.
    const float inset = LINE * 0.15f;
    Vector2 c{left ? s.x - inset : inset, s.y / 2};
    // The half holds a semicircle, so the radius is limited by its full width or half its height:
    // a 5 by 10 half gives 4.7.
    float r = std::min(s.x, s.y / 2) * 0.94f;
    // Angles run counter-clockwise from the right, so 90 to 270 goes round the left side and -90
    // to 90 round the right.
    float from = left ? 90.0f : -90.0f, to = left ? 270.0f : 90.0f;
    std::vector<Vector2> outer = ArtShapes::Arc(c, {r, r}, from, to, 12);
    std::vector<Vector2> inner = ArtShapes::Arc(c, {r * 0.8f, r * 0.8f}, from, to, 12);
    const Color glow[] = {Tone::Alpha(BUBBLE_RIM, 0.55f)};
    const Color clear[] = {Tone::Alpha(BUBBLE_RIM, 0)};
    ArtShapes::Strip(painter, outer, inner, glow, clear);
    // Drawn LINE further in, because the stroke reaches 0.65 LINE to either side and would
    // otherwise pass the glow's outer edge.
    std::vector<Vector2> rim = ArtShapes::Arc(c, {r - LINE, r - LINE}, from, to, 12);
    painter.StrokePolyline(rim, LINE * 1.3f, Tone::Alpha(BUBBLE_RIM, 0.9f));
    // Shine: a crescent high on the left, a small gleam low on the right.
    float a = left ? 112.0f : -62.0f, b = left ? 168.0f : -22.0f;
    std::vector<Vector2> shine = ArtShapes::Arc(c, {r * 0.72f, r * 0.72f}, a, b, 6);
    const float peak = left ? r * 0.16f : r * 0.08f;
    std::vector<float> widths;
    for (std::size_t i = 0; i < shine.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(shine.size() - 1);
        // Tapers the crescent: the ends (t = 0 and 1) get a quarter of the peak width and the
        // middle (t = 0.5) all of it. The division above needs at least two points in the arc.
        widths.push_back(peak * (0.25f + 0.75f * std::sin(t * Mathf::PI)));
    }
    ArtShapes::Ribbon(painter, shine, widths, Color{1, 1, 1, 0.85f}, Color{1, 1, 1, 0.6f});
    if (left) painter.FillCircle(c + Vector2{-r * 0.3f, r * 0.78f}, r * 0.06f, Color{1, 1, 1, 0.9f}, 8);
}

constexpr Color GOLD_DARK = Tone::GOLD_DARK, GOLD_LIGHT = Tone::GOLD_LIGHT, GOLD_EDGE = Tone::GOLD_EDGE;

// A four-pointed sparkle.
void Sparkle(Painter& painter, Vector2 at, float size, Color color) {
    std::vector<Vector2> star = ArtShapes::Star(at, size, size * 0.28f, 4, 90);
    painter.FillPolygon(star, color);
}

// Painted from back to front: the blade and its shine, then the ring over the blade's root, then
// the collar over the joint and a sparkle on top.
void Key(Painter& painter, const Part& part) {
    Vector2 s = part.size();
    const float cy = s.y / 2, ring = s.y * 0.42f;
    // Puts the ring's left edge LINE inside the box, leaving room for the outer half of its
    // outline.
    const Vector2 bow{ring + LINE, cy};
    // The shaft and its teeth, one outline.
    const float shaft = s.y * 0.11f, end = s.x - LINE;
    // The blade starts 0.8 of a ring radius from the bow's centre, between the hole's edge at 0.48
    // and the rim at 1. The ring drawn later therefore hides its root, and nothing shows through
    // the hole.
    const std::vector<Vector2> blade{{bow.x + ring * 0.8f, cy - shaft},
                                     {end - s.x * 0.3f, cy - shaft},
                                     {end - s.x * 0.3f, LINE},
                                     {end - s.x * 0.2f, LINE},
                                     {end - s.x * 0.2f, cy - shaft},
                                     {end - s.x * 0.13f, cy - shaft},
                                     {end - s.x * 0.13f, cy * 0.42f},
                                     {end, cy * 0.42f},
                                     {end, cy + shaft},
                                     {bow.x + ring * 0.8f, cy + shaft}};
    ArtShapes::Outlined(painter, blade, GOLD_DARK, GOLD_LIGHT, GOLD_EDGE, LINE);
    painter.StrokeLine({bow.x + ring, cy + shaft * 0.4f}, {end - LINE, cy + shaft * 0.4f}, shaft * 0.5f,
                       Color{1, 1, 0.85f, 0.7f});
    // The bow: a ring with a collar where it meets the shaft.
    std::vector<Vector2> outerRing = ArtShapes::Arc(bow, {ring, ring}, 0, 360, 14);
    std::vector<Vector2> innerRing = ArtShapes::Arc(bow, {ring * 0.48f, ring * 0.48f}, 0, 360, 14);
    std::vector<Color> outerColors, innerColors;
    for (Vector2 p : outerRing)
        outerColors.push_back(Tone::Mix(GOLD_DARK, GOLD_LIGHT, (p.y - bow.y + ring) / (2 * ring)));
    // Light and dark swap places against the outer edge, which makes the ring look like a round
    // bar. At the very top the outer edge is fully light, while the inner edge, at 0.74 of the
    // way, is mostly dark.
    for (Vector2 p : innerRing)
        innerColors.push_back(Tone::Mix(GOLD_LIGHT, GOLD_DARK, (p.y - bow.y + ring) / (2 * ring)));
    ArtShapes::Strip(painter, outerRing, innerRing, outerColors, innerColors);
    painter.StrokePolyline(outerRing, LINE, GOLD_EDGE, true);
    painter.StrokePolyline(innerRing, LINE, GOLD_EDGE, true);
    const Rect collar{bow.x + ring * 0.78f, cy - shaft * 2, s.x * 0.06f, shaft * 4};
    painter.FillRoundedRect(collar, shaft * 0.5f, GOLD_DARK, GOLD_LIGHT, 2);
    painter.StrokeRect(collar, LINE * 0.8f, GOLD_EDGE);
    Sparkle(painter, {bow.x - ring * 0.35f, cy + ring * 0.5f}, ring * 0.45f, Color{1, 1, 0.9f, 0.95f});
}

// --- The treasure chest.

constexpr Color WOOD_DARK{0.36f, 0.19f, 0.08f, 1};
constexpr Color WOOD_LIGHT{0.66f, 0.4f, 0.19f, 1};
constexpr Color WOOD_EDGE{0.2f, 0.09f, 0.03f, 1};

// A gold band, lighter along its middle.
// The chest's two upright bands, this far either side of its middle (box and lid share the middle).
constexpr float CHEST_BAND = 3.6f;
// Band place and width are in skeleton units, not shares of the box, so box and lid bands meet
// even if the two differ in width. On a box 12 wide the bands run from 1.9 to 2.9 and from 9.1 to
// 10.1.
constexpr float CHEST_BAND_WIDTH = 1.0f;

void GoldBand(Painter& painter, const Rect& band) {
    painter.FillGradientRect(band, GOLD_DARK, GOLD_DARK, GOLD_LIGHT, GOLD_LIGHT);
    painter.StrokeRect(band, LINE * 0.7f, GOLD_EDGE);
}

void ChestBox(Painter& painter, const Part& part) {
    Vector2 s = part.size();
    // The margin of LINE keeps the outer half of the closing outline inside the box.
    const Rect front{LINE, LINE, s.x - 2 * LINE, s.y - 2 * LINE};
    painter.FillGradientRect(front, WOOD_DARK, WOOD_DARK, WOOD_LIGHT, WOOD_LIGHT);
    // The dark inside, seen over the front's top edge when the lid is up (the closed lid covers it).
    painter.FillRect({front.x, front.y + front.height * 0.94f, front.width, front.height * 0.06f},
                     Color{0.16f, 0.07f, 0.02f, 1});
    // The plank seams come before the gold, so the bands lie over them.
    for (float t : {0.33f, 0.62f})
        painter.StrokeLine({front.x, front.y + front.height * t},
                           {front.x + front.width, front.y + front.height * t}, LINE * 0.8f,
                           Tone::Alpha(WOOD_EDGE, 0.7f));
    // The bands stop at 0.94 of the front's height, where the dark strip of the inside begins.
    for (float side : {-1.0f, 1.0f})
        GoldBand(painter, {s.x / 2 + side * CHEST_BAND - CHEST_BAND_WIDTH / 2, front.y, CHEST_BAND_WIDTH,
                           front.height * 0.94f});
    GoldBand(painter, {front.x, front.y, front.width, s.y * 0.08f});
    // The lock plate with its keyhole.
    const Rect plate{s.x * 0.4f, s.y * 0.55f, s.x * 0.2f, s.y * 0.3f};
    painter.FillRoundedRect(plate, plate.width * 0.25f, GOLD_DARK, GOLD_LIGHT, 3);
    painter.StrokeRect(plate, LINE * 0.7f, GOLD_EDGE);
    Vector2 hole = plate.center() + Vector2{0, plate.height * 0.1f};
    painter.FillCircle(hole, plate.width * 0.16f, WOOD_EDGE, 8);
    // The wedge's base reaches 0.12 of the plate's width to each side, less than the round hole's
    // 0.16, so its upper corners vanish in the circle and the two read as one keyhole.
    painter.FillTriangle(hole + Vector2{-plate.width * 0.12f, 0}, hole + Vector2{plate.width * 0.12f, 0},
                         hole + Vector2{0, -plate.height * 0.35f}, WOOD_EDGE);
    // The outline goes last because the seams and the foot band run to the front's edges and would
    // cover its inner half.
    painter.StrokeRect(front, LINE, WOOD_EDGE);
}

void ChestLid(Painter& painter, const Part& part) {
    Vector2 s = part.size();
    // The shape runs along the bottom, then over an arch from right to left whose top reaches s.y
    // - LINE. It has to stay convex, since it also serves as the clip for the bands.
    std::vector<Vector2> lid{{LINE, LINE}, {s.x - LINE, LINE}};
    for (Vector2 p : ArtShapes::Arc({s.x / 2, s.y * 0.45f}, {s.x / 2 - LINE, s.y * 0.55f - LINE}, 0, 180, 12))
        lid.push_back(p);
    ArtShapes::Outlined(painter, lid, WOOD_DARK, WOOD_LIGHT, WOOD_EDGE, LINE);
    painter.SetConvexClip(lid);
    // Bands are drawn as plain full-height bars, and the clip cuts them to the arch.
    for (float side : {-1.0f, 1.0f})
        GoldBand(painter, {s.x / 2 + side * CHEST_BAND - CHEST_BAND_WIDTH / 2, 0, CHEST_BAND_WIDTH, s.y});
    GoldBand(painter, {0, LINE, s.x, s.y * 0.2f});
    painter.ClearConvexClip();
    // Outlined a second time because the bands painted over the inner half of the first outline;
    // the clip must be off by then, or it would cut away the outer half.
    painter.StrokePolyline(lid, LINE, WOOD_EDGE, true);
}

void ChestGlow(Painter& painter, const Part& part) {
    Vector2 s = part.size(), c{s.x / 2, s.y * 0.35f};
    const Color light{1, 1, 0.92f, 1};
    painter.FillEllipse(c, {s.x * 0.48f, s.y * 0.33f}, Tone::Alpha(light, 0.95f), Tone::Alpha(light, 0), 20);
    for (int i = 0; i < 7; ++i) {
        // Seven rays fan evenly about straight up: i = 0 gives 35 degrees, i = 3 gives 90 and i =
        // 6 gives 145.
        float degrees = 35 + 110.0f * static_cast<float>(i) / 6;
        // Long and short rays alternate, with long ones at both ends, so the upright ray is a
        // short one.
        float reach = (i % 2 == 0 ? 0.62f : 0.5f) * s.y;
        Vector2 d = ArtShapes::Direction(degrees);
        Vector2 side{-d.y, d.x};
        // The corners go round the quad, near pair first, and the colours follow the same order:
        // bright at the chest, clear at the far end, where the ray is also wider.
        const Vector2 ray[] = {c - side * (s.x * 0.03f), c + side * (s.x * 0.03f),
                               c + d * reach + side * (s.x * 0.05f), c + d * reach - side * (s.x * 0.05f)};
        const Color colors[] = {Tone::Alpha(light, 0.7f), Tone::Alpha(light, 0.7f), Tone::Alpha(light, 0),
                                Tone::Alpha(light, 0)};
        painter.FillConvex(ray, colors);
    }
    for (Vector2 at : {Vector2{0.25f, 0.72f}, Vector2{0.72f, 0.8f}, Vector2{0.6f, 0.55f}})
        Sparkle(painter, Vector2::Scale(at, s), s.y * 0.06f, Tone::Alpha(light, 1));
}

// --- The loading screen's fish and its track.

constexpr Color FISH_BLUE{0.2f, 0.62f, 0.95f, 1};
constexpr Color FISH_DEEP{0.08f, 0.36f, 0.72f, 1};
constexpr Color FISH_EDGE{0.04f, 0.18f, 0.38f, 1};

void LoadingTrack(Painter& painter, const Part& part) {
    Vector2 s = part.size();
    painter.FillRoundedRect({0, s.y * 0.25f, s.x, s.y * 0.5f}, s.y * 0.25f, Color{1, 1, 1, 0.55f}, 4);
    // The half step centres each bubble in one of 18 equal cells, so both ends of the row have the
    // same margin: on a track 36 wide the centres are 1, 3 and so on to 35.
    for (int i = 0; i < 18; ++i)
        painter.FillCircle({s.x * (static_cast<float>(i) + 0.5f) / 18, s.y / 2}, s.y * 0.42f, Color::white(),
                           12);
}

void LoadingTail(Painter& painter, const Part& part) {
    Vector2 s = part.size();
    const float m = 2.5f * LINE;  // room for the outline's mitres at the fin's sharp tips
    // The fish faces right, so the fin's narrow root is at the right edge and its tips at the
    // left; the point at 0.35 of the width is the notch between the two lobes.
    const std::vector<Vector2> fin{
        {s.x - m, s.y * 0.4f}, {s.x - m, s.y * 0.6f}, {m, s.y - m}, {s.x * 0.35f, s.y * 0.5f}, {m, m}};
    ArtShapes::Outlined(painter, fin, FISH_DEEP, Tone::Lighten(FISH_BLUE, 0.2f), FISH_EDGE, LINE);
    for (float y : {0.3f, 0.7f})
        painter.StrokeLine({s.x * 0.85f, s.y * 0.5f}, {s.x * 0.3f, s.y * y}, LINE * 0.6f,
                           Tone::Alpha(FISH_EDGE, 0.4f));
}

void LoadingBody(Painter& painter, const Part& part) {
    Vector2 s = part.size();
    const Vector2 c{s.x * 0.5f, s.y * 0.42f};
    // The body spans 0.04 to 0.8 of the height, which leaves the top fifth for the dorsal fin.
    const Vector2 r{s.x * 0.48f - LINE, s.y * 0.38f};
    // The dorsal fin above the back, then the body over its root.
    const std::vector<Vector2> dorsal{
        {s.x * 0.3f, c.y + r.y * 0.8f}, {s.x * 0.42f, s.y - LINE}, {s.x * 0.64f, c.y + r.y * 0.85f}};
    ArtShapes::Outlined(painter, dorsal, FISH_DEEP, FISH_BLUE, FISH_EDGE, LINE);
    std::vector<Vector2> body = ArtShapes::Arc(c, r, 0, 360, 24);
    // The full turn ends on the point it started from, and the repeat is dropped so that the
    // closed shape has no edge of zero length.
    body.pop_back();
    ArtShapes::Outlined(painter, body, Tone::Lighten(FISH_BLUE, 0.55f), FISH_BLUE, FISH_EDGE, LINE);
    // The stripes are full-height bars trimmed to the body by this clip, which is cleared before
    // the face and side fin are drawn.
    painter.SetConvexClip(body);
    for (float x : {0.36f, 0.52f})
        painter.FillRect({s.x * x, 0, s.x * 0.06f, s.y}, Color{1.0f, 0.82f, 0.3f, 1});
    painter.ClearConvexClip();
    Vector2 eye{s.x * 0.76f, c.y + r.y * 0.22f};
    painter.FillCircle(eye, s.y * 0.13f, Color::white(), 10);
    // The pupil sits slightly right of the white's centre and the glint further right and up, so
    // the fish looks the way it swims.
    painter.FillCircle(eye + Vector2{s.x * 0.01f, 0}, s.y * 0.08f, Color{0.05f, 0.05f, 0.12f, 1}, 8);
    painter.FillCircle(eye + Vector2{s.x * 0.02f, s.y * 0.04f}, s.y * 0.03f, Color::white(), 6);
    std::vector<Vector2> smile =
        ArtShapes::Arc({s.x * 0.87f, c.y - r.y * 0.2f}, {s.x * 0.05f, s.y * 0.07f}, 200, 290, 4);
    painter.StrokePolyline(smile, LINE, FISH_EDGE);
    // The side fin comes last so that it lies over the body and both stripes, which it crosses
    // between 0.36 and 0.6 of the width.
    const std::vector<Vector2> fin{
        {s.x * 0.5f, c.y - r.y * 0.2f}, {s.x * 0.36f, c.y - r.y * 0.65f}, {s.x * 0.6f, c.y - r.y * 0.45f}};
    ArtShapes::Outlined(painter, fin, FISH_DEEP, FISH_BLUE, FISH_EDGE, LINE * 0.8f);
}

// --- The merfolk, by slot.

Recipe Merfolk(const std::function<void(Painter&, const Part&, const MerfolkLook&)>& draw) {
    // The look is fetched when the recipe runs, not when the table is built, because one entry
    // serves every skin and only the Part knows which skin is being drawn.
    return [draw](Painter& painter, const Part& part) { draw(painter, part, part.look()); };
}

// The recipes by "<skeleton>/<skin>/<slot>", "<skeleton>/*/<slot>" serving every skin.
const std::map<std::string, Recipe>& Recipes() {
    // The cage's keys name their skin because its "bars" slot needs two different drawings, the
    // back bars for "inner" and the frame for "outer".
    static const std::map<std::string, Recipe> recipes{
        {"key/*/shell_back", BubbleBack},
        {"key/*/shell_left", [](Painter& p, const Part& part) { BubbleHalf(p, part, true); }},
        {"key/*/shell_right", [](Painter& p, const Part& part) { BubbleHalf(p, part, false); }},
        {"key/*/key", Key},
        {"cage/inner/bars", [](Painter& p, const Part& part) { CageArt::BackBars(p, part.size()); }},
        {"cage/outer/bars", [](Painter& p, const Part& part) { CageArt::Frame(p, part.size()); }},
        {"cage/outer/door", [](Painter& p, const Part& part) { CageArt::Door(p, part.size()); }},
        {"cage/outer/lock", [](Painter& p, const Part& part) { CageArt::Padlock(p, part.size()); }},
        {"chest_box/*/glow", ChestGlow},
        {"chest_box/*/box", ChestBox},
        {"chest_box/*/lid", ChestLid},
        {"loading/*/track", LoadingTrack},
        {"loading/*/tail", LoadingTail},
        {"loading/*/body", LoadingBody},
    };
    return recipes;
}

// The merfolk parts are the same on the captives and the mermaid, told apart by slot name.
const std::map<std::string, Recipe>& MerfolkRecipes() {
    static const std::map<std::string, Recipe> recipes{
        {"tail", Merfolk([](Painter& p, const Part& part, const MerfolkLook& look) {
             MerfolkArt::Tail(p, part.size(), look);
         })},
        {"body", Merfolk([](Painter& p, const Part& part, const MerfolkLook& look) {
             MerfolkArt::Torso(p, part.size(), look);
         })},
        {"head", Merfolk([](Painter& p, const Part& part, const MerfolkLook& look) {
             MerfolkArt::Head(p, part.size(), look);
         })},
        {"hair_back", Merfolk([](Painter& p, const Part& part, const MerfolkLook& look) {
             // The head's box arrives in the hair's own units, so the hair can follow the face. In
             // a skin without a head region BoxOf returns the hair's box, and the hair is shaped
             // as if the face filled it.
             MerfolkArt::HairBack(p, part.size(), part.BoxOf("head"), look);
         })},
        {"hair", Merfolk([](Painter& p, const Part& part, const MerfolkLook& look) {
             // The captives' "hair" is their fringe; the mermaid's falls behind her head.
             if (part.data.name() == PropSkeletons::MERMAID)
                 MerfolkArt::HairBack(p, part.size(), part.BoxOf("head"), look);
             else
                 MerfolkArt::HairFront(p, part.size(), part.BoxOf("head"), look);
         })},
        {"fringe", Merfolk([](Painter& p, const Part& part, const MerfolkLook& look) {
             MerfolkArt::HairFront(p, part.size(), part.BoxOf("head"), look);
         })},
        {"arm_left", Merfolk([](Painter& p, const Part& part, const MerfolkLook& look) {
             MerfolkArt::Arm(p, part.size(), true, look);
         })},
        {"arm_back", Merfolk([](Painter& p, const Part& part, const MerfolkLook& look) {
             MerfolkArt::Arm(p, part.size(), true, look);
         })},
        {"arm_right", Merfolk([](Painter& p, const Part& part, const MerfolkLook& look) {
             MerfolkArt::Arm(p, part.size(), false, look);
         })},
        {"arm", Merfolk([](Painter& p, const Part& part, const MerfolkLook& look) {
             MerfolkArt::Arm(p, part.size(), false, look);
         })},
    };
    return recipes;
}

const Recipe* RecipeFor(const std::string& skeleton, const std::string& skin, const std::string& slot) {
    const auto& recipes = Recipes();
    for (const std::string& key : {skeleton + "/" + skin + "/" + slot, skeleton + "/*/" + slot})
        if (auto it = recipes.find(key); it != recipes.end()) return &it->second;
    if (skeleton == PropSkeletons::CAGED_BOSS || skeleton == PropSkeletons::MERMAID)
        if (auto it = MerfolkRecipes().find(slot); it != MerfolkRecipes().end()) return &it->second;
    return nullptr;
}

}  // namespace

void PropArt::Register() {
    for (const std::string& name :
         {PropSkeletons::KEY, PropSkeletons::CAGE, PropSkeletons::CAGED_BOSS, PropSkeletons::CHEST_BOX,
          PropSkeletons::LOADING, PropSkeletons::MERMAID}) {
        // Held for the whole pass, since each Part refers into this data.
        std::shared_ptr<const SkeletonData> data = SkeletonLibrary::Get(name);
        // A skeleton the library does not give is skipped, and the others are still drawn.
        if (!data) continue;
        for (const auto& skin : data->skins())
            for (const auto& [key, attachment] : skin->attachments()) {
                const auto* region = attachment->As<RegionAttachment>();
                if (!region) continue;
                const std::string& slot = data->slots()[static_cast<std::size_t>(key.first)].name;
                const Recipe* recipe = RecipeFor(name, skin->name(), slot);
                if (!recipe) {
                    // A region without a recipe is reported by its path and left unregistered, and
                    // the walk goes on.
                    std::fprintf(stderr, "art: no drawing made for '%s'\n", region->path.c_str());
                    continue;
                }
                const Part part{*region, *data, *skin};
                // The recipe runs inside Record, before it returns, so capturing the local Part by
                // reference is enough.
                PictureMesh mesh = PictureMesh::Record(part.size(), [&](Painter& p) { (*recipe)(p, part); });
                // The sprite's name is the region's path, not its skin or slot, so regions sharing
                // a path register the same name again. Drawing takes its own copy of the mesh, so
                // the local one may go.
                SpriteArt::Register(region->path, mesh.Drawing());
            }
    }
}

}  // namespace game
