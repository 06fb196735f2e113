#include "art/effect_art.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/art_shapes.h"
#include "art/art_sprite.h"
#include "art/picture_mesh.h"
#include "engine/math/mathf.h"
#include "engine/render/painter.h"

namespace game {

using namespace engine;

namespace {

using Paint = std::function<void(Painter&)>;

Color Rgba(float r, float g, float b, float a = 1) { return {r, g, b, a}; }

Color White(float alpha) { return {1, 1, 1, alpha}; }

// `count` points around `centre`, counter-clockwise from `start` degrees, at radius `radius(i)`.
std::vector<Vector2> Ring(Vector2 centre, int count, const std::function<float(int)>& radius,
                          float start = 0) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i)
        points.push_back(centre + ArtShapes::Direction(start + 360.0f * static_cast<float>(i) /
                                                                   static_cast<float>(count)) *
                                      radius(i));
    return points;
}

// The points of an arc band between radii `inner` and `outer`, from `from` to `to` degrees.
std::vector<Vector2> ArcBand(Vector2 centre, float inner, float outer, float from, float to, int segments) {
    std::vector<Vector2> band;
    auto at = [&](int i) {
        return ArtShapes::Direction(from +
                                    (to - from) * static_cast<float>(i) / static_cast<float>(segments));
    };
    for (int i = 0; i <= segments; ++i) band.push_back(centre + at(i) * outer);
    for (int i = segments; i >= 0; --i) band.push_back(centre + at(i) * inner);
    return band;
}

// A band that is brightest in its middle and fades to nothing at both ends (a rim light): one convex quad
// per segment.
void FadingArc(Painter& p, const std::vector<Vector2>& band, Color color) {
    const std::size_t segments = band.size() / 2 - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        auto fade = [&](std::size_t k) {
            float t = static_cast<float>(k) / static_cast<float>(segments);
            return Color{color.r, color.g, color.b, color.a * std::sin(Mathf::PI * t)};
        };
        const Vector2 quad[] = {band[i], band[i + 1], band[band.size() - 2 - i], band[band.size() - 1 - i]};
        const Color colors[] = {fade(i), fade(i + 1), fade(i + 1), fade(i)};
        p.FillConvex(quad, colors);
    }
}

// A soft disc: `color` at the centre fading to clear at `radius`.
void Glow(Painter& p, Vector2 centre, Vector2 radii, Color color, int segments) {
    p.FillEllipse(centre, radii, color, Color{color.r, color.g, color.b, 0}, segments);
}

// Lines drawn as light strokes over darker, wider ones (all the dark first, so crossings stay clean):
// bones and outlines that read on any water.
void Inked(Painter& p, const std::vector<std::vector<Vector2>>& lines, float width, Color fill, Color ink) {
    for (const auto& line : lines) p.StrokePolyline(line, width * 1.7f, ink);
    for (const auto& line : lines) p.StrokePolyline(line, width, fill);
}

// `outline` pulled toward `centre` by `share` of the way: the fill inside an outline ring.
std::vector<Vector2> Shrunk(const std::vector<Vector2>& outline, Vector2 centre, float share) {
    std::vector<Vector2> inner;
    for (Vector2 v : outline) inner.push_back(Vector2::Lerp(v, centre, share));
    return inner;
}

// Registers `name`, `size` units big, drawn by `paint` in a design box `design` units big. The picture is
// recorded once: particles and pickups show it many times a frame.
void Add(const std::string& name, Vector2 size, Vector2 design, const Paint& paint,
         Vector2 pivot = {0.5f, 0.5f}) {
    ArtSprite::Add(name, size, PictureMesh::Record(design, paint).Drawing(), pivot);
}

// --- The bubble shield: nearly clear in the middle, bluer toward the rim, a bright rim line, a rim
// light arcing over the top left and a faint rainbow sheen low on the right.
Paint Shield() {
    const Vector2 c{50, 50};
    auto light = ArcBand(c, 40, 46, 100, 175, 8);
    auto sheen = ArcBand(c, 41, 45, 280, 350, 6);
    return [=](Painter& p) {
        p.FillEllipse(c, {48, 48}, Rgba(0.75f, 0.93f, 1, 0.05f), Rgba(0.5f, 0.85f, 1, 0.34f), 24);
        p.StrokeEllipse(c, {47.6f, 47.6f}, 2.4f, Rgba(0.86f, 0.98f, 1, 0.8f), 24);
        FadingArc(p, light, White(0.75f));
        FadingArc(p, sheen, Rgba(1, 0.78f, 0.96f, 0.45f));
        Glow(p, {29, 71}, {8, 5}, White(0.85f), 8);
    };
}

// --- The two halves of a dead fish's skeleton, cream bones inked in grey. The head half's box starts
// one unit behind the fish's centre and the tail half's ends one unit ahead, so their spines overlap.
const Color BONE = Rgba(0.96f, 0.93f, 0.85f);
const Color BONE_INK = Rgba(0.33f, 0.3f, 0.27f, 0.95f);
constexpr float RIB = 0.45f;

// A pair of ribs leaving the spine (at height 5) at x and curving back, `reach` long.
void Ribs(std::vector<std::vector<Vector2>>& lines, float x, float reach) {
    constexpr int STEPS = 3;
    for (float side : {1.0f, -1.0f}) {
        std::vector<Vector2> rib;
        for (int i = 0; i <= STEPS; ++i) {
            float t = static_cast<float>(i) / STEPS;
            rib.push_back({x - 0.9f * reach * t * t, 5 + side * reach * std::sin(t * Mathf::PI / 2)});
        }
        lines.push_back(rib);
    }
}

Paint BoneHead() {
    const std::vector<Vector2> skull{{5.6f, 7.2f},  {6.8f, 8.2f},  {8.4f, 8.5f},  {9.9f, 7.9f},
                                     {11.0f, 6.6f}, {11.7f, 5.2f}, {11.2f, 4.1f}, {9.6f, 3.0f},
                                     {7.8f, 2.5f},  {6.2f, 2.8f},  {5.3f, 4.0f},  {5.2f, 5.4f}};
    const std::vector<Vector2> inner = Shrunk(skull, {8.4f, 5.4f}, 0.12f);
    const std::vector<Vector2> gill{{6.6f, 7.6f}, {7.4f, 5.6f}, {6.9f, 3.0f}};
    const std::vector<Vector2> jaw{{11.3f, 4.7f}, {9.4f, 4.3f}, {8.3f, 3.3f}};
    std::vector<std::vector<Vector2>> lines{{{0.4f, 5}, {6, 5}}};
    for (float x : {3.2f, 4.6f}) Ribs(lines, x, 3.1f);
    return [=](Painter& p) {
        Inked(p, lines, RIB, BONE, BONE_INK);
        p.FillPolygon(skull, BONE_INK);
        p.FillPolygon(inner, BONE);
        p.StrokePolyline(gill, 0.35f, BONE_INK);
        p.StrokePolyline(jaw, 0.3f, BONE_INK);
        p.FillCircle({9.2f, 6.1f}, 1.0f, BONE_INK, 10);
        p.FillCircle({9.0f, 6.3f}, 0.35f, White(0.6f), 6);
    };
}

Paint BoneTail() {
    std::vector<std::vector<Vector2>> lines{{{11.6f, 5}, {2.6f, 5}}};
    for (float x : {11.2f, 9.4f, 7.6f, 5.8f}) Ribs(lines, x, 1.2f + 0.3f * (x - 4));
    // The tail fin: a forked fan of rays from the spine's end.
    for (float to : {9.2f, 7.6f, 2.4f, 0.8f}) lines.push_back({{2.8f, 5}, {0.6f, to}});
    lines.push_back({{2.8f, 5}, {1.5f, 5}});
    return [=](Painter& p) {
        Inked(p, lines, RIB * 0.8f, BONE, BONE_INK);
        p.FillCircle({2.7f, 5}, 0.7f, BONE, 8);
    };
}

// --- A splash: a lobed blob with droplets flung round it, light grey with a white heart, so the clip's
// red tint gives a deep rim and a bright middle.
Paint Blood() {
    const Vector2 c{50, 50};
    auto blob = Ring(c, 18, [](int i) {
        return i % 2 ? 24.0f + 3.0f * static_cast<float>(i % 3) : 33.0f + 4.0f * static_cast<float>(i % 4);
    });
    struct Drop {
        Vector2 at;
        float r;
    };
    std::vector<Drop> drops;
    const std::array<float, 7> angles{20, 75, 130, 170, 215, 270, 320};
    for (std::size_t i = 0; i < angles.size(); ++i)
        drops.push_back({c + ArtShapes::Direction(angles[i]) * (38 + 3 * static_cast<float>(i % 2)),
                         2.5f + static_cast<float>(i % 3) * 1.3f});
    return [=](Painter& p) {
        p.FillPolygon(blob, Rgba(0.82f, 0.82f, 0.82f));
        Glow(p, c + Vector2{-4, 4}, {20, 18}, White(1), 12);
        for (const Drop& d : drops) p.FillCircle(d.at, d.r, Rgba(0.88f, 0.88f, 0.88f), 8);
    };
}

// --- A mana pearl: a blue halo, a sphere lit from the upper left (its light spot off centre), light
// bounced up from below and a glint.
Paint ManaPoint() {
    const Vector2 c{40, 40};
    const Vector2 spot = c + Vector2{-8, 8};
    std::vector<Vector2> sphere{spot};
    std::vector<Color> shades{Rgba(0.72f, 0.96f, 1)};
    for (Vector2 q : Ring(c, 20, [](int) { return 25.0f; })) {
        sphere.push_back(q);
        shades.push_back(Rgba(0.06f, 0.32f, 0.86f));
    }
    sphere.push_back(sphere[1]);
    shades.push_back(shades[1]);
    auto sparkle = ArtShapes::Star(c + Vector2{11, 13}, 9, 1.6f, 4, 0);
    return [=](Painter& p) {
        Glow(p, c, {40, 40}, Rgba(0.35f, 0.75f, 1, 0.5f), 12);
        p.FillConvex(sphere, shades);
        Glow(p, c + Vector2{3, -13}, {13, 6}, Rgba(0.5f, 0.9f, 1, 0.55f), 6);
        Glow(p, spot + Vector2{-1, 2}, {7, 5}, White(0.95f), 6);
        p.FillPolygon(sparkle, White(0.85f));
    };
}

// --- Meat, four cuts: a steak with its spine bone, a fillet with its fat lines, a chunk on a bone and a
// tail piece. Drawn in a 100-unit box.
const Color FLESH = Rgba(0.98f, 0.55f, 0.45f);
const Color FLESH_LIGHT = Rgba(1, 0.76f, 0.66f);
const Color FLESH_DARK = Rgba(0.78f, 0.3f, 0.27f);
const Color SKIN = Rgba(0.5f, 0.56f, 0.64f);
const Color MEAT_INK = Rgba(0.35f, 0.14f, 0.14f);
const Color FAT = Rgba(1, 0.93f, 0.86f, 0.9f);

Paint MeatSteak() {
    const Vector2 c{50, 50};
    return [=](Painter& p) {
        p.FillEllipse(c, {44, 36}, MEAT_INK, 12);
        p.FillEllipse(c + Vector2{-3, 3}, {40, 32}, FLESH_LIGHT, FLESH_DARK, 12);
        p.StrokeEllipse(c, {23, 17}, 2.4f, FAT, 8);
        p.FillCircle(c, 8, Rgba(0.97f, 0.95f, 0.9f), 8);
        Glow(p, c + Vector2{-18, 14}, {9, 5}, White(0.55f), 4);
    };
}

Paint MeatFillet() {
    // A lens of flesh, its skin side along the bottom.
    std::vector<Vector2> lens;
    for (int i = 0; i <= 8; ++i) {
        float t = static_cast<float>(i) / 8;
        lens.push_back({6 + 88 * t, 42 - 24 * std::sin(Mathf::PI * t)});
    }
    for (int i = 8; i >= 0; --i) {
        float t = static_cast<float>(i) / 8;
        lens.push_back({6 + 88 * t, 50 + 34 * std::sin(Mathf::PI * t) * (1.1f - 0.3f * t)});
    }
    const std::vector<Vector2> fill = Shrunk(lens, {48, 54}, 0.1f);
    std::vector<std::vector<Vector2>> fat;
    for (float x : {28.0f, 46.0f, 64.0f}) fat.push_back({{x - 6, 28}, {x + 2, 50}, {x - 2, 76}});
    return [=](Painter& p) {
        p.FillPolygon(lens, MEAT_INK);
        p.FillPolygon(fill, FLESH);
        for (const auto& line : fat) p.StrokePolyline(line, 3.2f, FAT);
        Glow(p, {40, 66}, {20, 8}, Rgba(1, 0.85f, 0.78f, 0.7f), 8);
    };
}

Paint MeatChunk() {
    const Color bone = Rgba(0.98f, 0.96f, 0.9f);
    return [=](Painter& p) {
        // The bone sticking out to the lower left, knobbed at its end.
        p.StrokeLine({46, 46}, {16, 20}, 13, MEAT_INK);
        p.FillCircle({12, 24}, 8.5f, MEAT_INK, 6);
        p.FillCircle({20, 14}, 8.5f, MEAT_INK, 6);
        p.StrokeLine({46, 46}, {16, 20}, 8, bone);
        p.FillCircle({12, 24}, 6, bone, 6);
        p.FillCircle({20, 14}, 6, bone, 6);
        // The meat.
        p.FillEllipse({60, 58}, {36, 30}, MEAT_INK, 12);
        p.FillEllipse({58, 60}, {33, 27}, FLESH_LIGHT, FLESH_DARK, 12);
        Glow(p, {48, 72}, {12, 6}, White(0.6f), 4);
    };
}

Paint MeatTail() {
    // A tail fin fanning left from a cut, the cut face showing its flesh on the right.
    const std::vector<Vector2> fin{{58, 50}, {30, 64}, {6, 90}, {14, 50}, {6, 10}, {30, 36}};
    const std::vector<Vector2> inner = Shrunk(fin, {34, 50}, 0.12f);
    std::vector<std::vector<Vector2>> rays;
    for (float y : {82.0f, 66.0f, 50.0f, 34.0f, 18.0f}) rays.push_back({{52, 50}, {14, y}});
    return [=](Painter& p) {
        p.FillPolygon(fin, MEAT_INK);
        p.FillPolygon(inner, SKIN);
        for (const auto& ray : rays) p.StrokePolyline(ray, 1.6f, Rgba(0.38f, 0.43f, 0.52f));
        p.FillEllipse({66, 50}, {28, 26}, MEAT_INK, 12);
        p.FillEllipse({67, 51}, {24, 22}, FLESH_LIGHT, FLESH, 12);
        p.FillCircle({68, 50}, 5, Rgba(0.97f, 0.95f, 0.9f), 6);
    };
}

// --- A four-bladed throwing star: each blade lit on one side and shaded on the other, a dark outline
// and a hole through its middle.
Paint Shuriken() {
    const Vector2 c{50, 50};
    auto outline = ArtShapes::Star(c, 50, 15, 4, 10);
    auto body = ArtShapes::Star(c, 45, 12, 4, 10);
    return [=](Painter& p) {
        p.FillPolygon(outline, Rgba(0.12f, 0.14f, 0.18f));
        for (std::size_t arm = 0; arm < 4; ++arm) {
            Vector2 tip = body[2 * arm], before = body[(2 * arm + 7) % 8], after = body[2 * arm + 1];
            p.FillTriangle(c, before, tip, Rgba(0.86f, 0.9f, 0.95f));
            p.FillTriangle(c, tip, after, Rgba(0.5f, 0.56f, 0.64f));
        }
        p.FillCircle(c, 9, Rgba(0.12f, 0.14f, 0.18f), 10);
        p.FillCircle(c, 6, Rgba(0.24f, 0.3f, 0.38f), 10);
    };
}

// --- A gold coin: a dark rim, a face lit from the upper left, a raised ring and a star, and a glint.
Paint Coin() {
    const Vector2 c{50, 50};
    auto star = ArtShapes::Star(c, 20, 8.5f, 5);
    return [=](Painter& p) {
        p.FillCircle(c, 49, Rgba(0.55f, 0.32f, 0.04f), 11);
        p.FillEllipse(c + Vector2{-8, 8}, {42, 42}, Rgba(1, 0.9f, 0.45f), Rgba(0.93f, 0.62f, 0.1f), 11);
        p.FillCircle(c, 33, Rgba(0.82f, 0.52f, 0.08f), 11);
        p.FillEllipse(c + Vector2{-4, 4}, {30, 30}, Rgba(1, 0.86f, 0.35f), Rgba(0.96f, 0.7f, 0.16f), 11);
        p.FillPolygon(star, Rgba(1, 0.95f, 0.7f));
        Glow(p, {30, 72}, {10, 6}, White(0.85f), 5);
    };
}

// --- An arrow pointing along -x (the off-screen pointer turns it by the target's angle plus half a turn;
// the cage turns its own a quarter turn to point down): a shadow, a dark outline, a warm gradient body
// and a highlight, laid out pointing +x and mirrored.
Paint Arrow() {
    auto shape = [](float grow) {
        return std::vector<Vector2>{
            {8 - grow, 38 - grow},      {56, 38 - grow}, {56 - grow, 14 - 2 * grow}, {88 + 2 * grow, 50},
            {56 - grow, 86 + 2 * grow}, {56, 62 + grow}, {8 - grow, 62 + grow}};
    };
    auto outline = shape(4), body = shape(0), shadow = shape(4);
    for (Vector2& v : shadow) v += Vector2{3, -4};
    const Vector2 head[] = {body[2], body[3], body[4]};
    const Color headColors[] = {Rgba(1, 0.55f, 0.1f), Rgba(1, 0.78f, 0.2f), Rgba(1, 0.88f, 0.4f)};
    return [=](Painter& p) {
        p.Translate({100, 0});
        p.Scale({-1, 1});
        p.FillPolygon(shadow, Rgba(0, 0.05f, 0.15f, 0.3f));
        p.FillPolygon(outline, Rgba(0.42f, 0.16f, 0.02f));
        p.FillGradientRect({body[0].x, body[0].y, body[1].x - body[0].x + 1, body[6].y - body[0].y},
                           Rgba(1, 0.6f, 0.12f), Rgba(1, 0.6f, 0.12f), Rgba(1, 0.86f, 0.36f),
                           Rgba(1, 0.86f, 0.36f));
        p.FillConvex(head, headColors);
        p.FillRect({12, 54, 44, 4}, White(0.55f));
    };
}

// --- Particles: white shapes the particle colour tints. A bubble with its rim and highlight, a hit
// spark (four long rays, four short, a hot core) and a soft puff for the boost trail.
Paint Bubble() {
    const Vector2 c{50, 50};
    return [=](Painter& p) {
        p.FillEllipse(c, {46, 46}, White(0.06f), White(0.3f), 12);
        p.StrokeEllipse(c, {44, 44}, 6, White(0.9f), 14);
        Glow(p, {35, 65}, {14, 9}, White(0.95f), 6);
    };
}

Paint Spark() {
    const Vector2 c{50, 50};
    auto rays = ArtShapes::Star(c, 50, 28, 4, 0);
    return [=](Painter& p) {
        Glow(p, c, {26, 26}, White(0.7f), 8);
        for (std::size_t i = 0; i < rays.size(); ++i) {
            Vector2 out = rays[i] - c, side = Vector2{-out.y, out.x}.normalized() * (i % 2 ? 3.0f : 5.0f);
            p.FillTriangle(c + side, rays[i], c - side, White(0.95f));
        }
        p.FillCircle(c, 8, White(1), 8);
    };
}

Paint Trail() {
    const Vector2 c{50, 50};
    return [=](Painter& p) {
        Glow(p, c, {50, 50}, White(0.55f), 12);
        Glow(p, c, {22, 22}, White(0.7f), 8);
    };
}

}  // namespace

void EffectArt::Register() {
    const Vector2 box{100, 100};
    Add("shield", SHIELD_SIZE, box, Shield());
    // Each half's pivot is the fish's centre: the head half reaches forward, the tail half back.
    Add("bone_up", BONE_SIZE, BONE_SIZE, BoneHead(), {1 / BONE_SIZE.x, 0.5f});
    Add("bone_down", BONE_SIZE, BONE_SIZE, BoneTail(), {1 - 1 / BONE_SIZE.x, 0.5f});
    Add("blood", BLOOD_SIZE, box, Blood());
    Add("mana_point", MANA_POINT_SIZE, {80, 80}, ManaPoint());
    const std::array<Paint, 4> meats{MeatSteak(), MeatFillet(), MeatChunk(), MeatTail()};
    for (std::size_t i = 0; i < meats.size(); ++i)
        Add("meat_" + std::to_string(i + 1), MEAT_SIZE, box, meats[i]);
    Add("shuriken", SHURIKEN_SIZE, box, Shuriken());
    Add("coin", PARTICLE_SIZE, box, Coin());
    Add("arrow", ARROW_SIZE, box, Arrow());
    Add("bubble", PARTICLE_SIZE, box, Bubble());
    Add("spark", PARTICLE_SIZE, box, Spark());
    Add("trail", PARTICLE_SIZE, box, Trail());
}

}  // namespace game
