#include "art/sword_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "art/art_shapes.h"
#include "art/picture_mesh.h"
#include "art/sword_skeleton_builder.h"
#include "art/tone.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_art.h"
#include "engine/render/triangulator.h"

namespace game {

using namespace engine;

namespace {

using Builder = SwordSkeletonBuilder;
using Kind = SwordLook::Blade;
using Guard = SwordLook::Guard;

constexpr Color GOLD{0.97f, 0.76f, 0.24f, 1};
constexpr Color GOLD_LIGHT{1, 0.94f, 0.62f, 1};
constexpr Color GOLD_DARK{0.46f, 0.27f, 0.05f, 1};
// Light falls from the upper left, as on the fish.
const Vector2 LIGHT = Vector2{-0.45f, 1}.normalized();

// Darker by `t` (0 keeps the colour, 1 is black).
Color Darken(Color c, float t) { return Tone::Shade(c, 1 - t); }

// The colour's hue at full strength: gems are cut from the blade's own hue, and a pale or grey blade
// gets a sea-blue one.
Color Vivid(Color c) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    if (hi - lo < 0.25f) return {0.2f, 0.55f, 1, 1};
    auto channel = [&](float v) { return 0.1f + 0.9f * (v - lo) / (hi - lo); };
    return {channel(c.r), channel(c.g), channel(c.b), 1};
}

Vector2 Rotated(Vector2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Shapes added to a picture built triangle by triangle, each corner with its own colour.

void Quad(PictureMesh& mesh, const Vector2 (&p)[4], const Color (&c)[4]) {
    std::uint32_t first = mesh.Point(p[0], c[0]);
    for (int i = 1; i < 4; ++i) mesh.Point(p[i], c[i]);
    mesh.Triangle(first, first + 1, first + 2);
    mesh.Triangle(first, first + 2, first + 3);
}

// Any simple outline, ear clipped; each corner coloured by `shade`.
void Polygon(PictureMesh& mesh, std::span<const Vector2> outline,
             const std::function<Color(Vector2)>& shade) {
    if (outline.empty()) return;
    Triangulator triangulator;
    const std::vector<std::uint32_t>& cut = triangulator.EarClip(outline);
    const std::uint32_t first = mesh.Point(outline[0], shade(outline[0]));
    for (Vector2 p : outline.subspan(1)) mesh.Point(p, shade(p));
    for (std::size_t i = 0; i + 2 < cut.size(); i += 3)
        mesh.Triangle(first + cut[i], first + cut[i + 1], first + cut[i + 2]);
}

void Polygon(PictureMesh& mesh, std::span<const Vector2> outline, Color color) {
    Polygon(mesh, outline, [color](Vector2) { return color; });
}

// An ellipse as a fan from `inner` at its hub (the centre moved by `hubOffset`, staying inside) to `outer` at
// the rim: a sphere's light spot when the hub is off centre.
void Fan(PictureMesh& mesh, Vector2 centre, Vector2 radii, Color inner, Color outer, int segments,
         Vector2 hubOffset = {}) {
    std::uint32_t hub = mesh.Point(centre + hubOffset, inner);
    for (Vector2 rim : ArtShapes::Ellipse(centre, radii, segments)) mesh.Point(rim, outer);
    const auto n = static_cast<std::uint32_t>(segments);
    for (std::uint32_t i = 0; i < n; ++i) mesh.Triangle(hub, hub + 1 + i, hub + 1 + (i + 1) % n);
}

// `points` pulled in by `distance` along each corner's bisector, the pull capped at sharp corners: the
// fill inside an outline ring.
std::vector<Vector2> Inset(std::span<const Vector2> points, float distance) {
    std::vector<Vector2> out;
    const std::size_t n = points.size();
    const float turn = Triangulator::SignedArea2(points) >= 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 before = (points[i] - points[(i + n - 1) % n]).normalized();
        Vector2 after = (points[(i + 1) % n] - points[i]).normalized();
        Vector2 inward1 = Vector2{-before.y, before.x} * turn, inward2 = Vector2{-after.y, after.x} * turn;
        Vector2 bisector = (inward1 + inward2).normalized();
        float cosine = std::max(Vector2::Dot(bisector, inward1), 0.35f);
        out.push_back(points[i] + bisector * (distance / cosine));
    }
    return out;
}

// Distance from `p` to the nearest edge of the closed outline.
float DistanceToOutline(Vector2 p, std::span<const Vector2> outline) {
    float best = 1e9f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        Vector2 ab = b - a;
        float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / std::max(Vector2::Dot(ab, ab), 1e-9f));
        best = std::min(best, Vector2::Distance(p, a + ab * t));
    }
    return best;
}

// A cut gem: a dark setting ring (gold from level 3), a body lit from the upper left and a glint.
void Gem(PictureMesh& mesh, Vector2 centre, float radius, Color stone, bool gold) {
    Fan(mesh, centre, {radius, radius}, gold ? GOLD : Darken(stone, 0.6f),
        gold ? GOLD_DARK : Darken(stone, 0.8f), 10);
    float body = radius * 0.72f;
    Fan(mesh, centre, {body, body}, Tone::Lighten(stone, 0.45f), Darken(stone, 0.35f), 8,
        Vector2{-0.3f, 0.3f} * body);
    Fan(mesh, centre + Vector2{-0.3f, 0.32f} * body, {body * 0.3f, body * 0.3f},
        Tone::Fade(Color::white(), 0.95f), Tone::Fade(Color::white(), 0), 5);
}

// A four-pointed sparkle: arms `reach` long across, `along` long to the sides.
void Sparkle(PictureMesh& mesh, Vector2 centre, float reach, float along, Color color) {
    for (int arm = 0; arm < 4; ++arm) {
        Vector2 out = Rotated({arm % 2 ? reach : along, 0}, static_cast<float>(arm) * Mathf::PI / 2);
        Vector2 side = Rotated(out.normalized(), Mathf::PI / 2) * (0.16f * reach);
        std::uint32_t hub = mesh.Point(centre, color);
        mesh.Point(centre + side, Tone::Fade(color, 0.6f));
        mesh.Point(centre + out, Tone::Fade(color, 0));
        mesh.Point(centre - side, Tone::Fade(color, 0.6f));
        mesh.Triangle(hub, hub + 1, hub + 2);
        mesh.Triangle(hub, hub + 2, hub + 3);
    }
}

// The blade's points moved into its picture box (0, 0)-(size).
struct BladeFrame {
    Vector2 size;
    std::vector<Vector2> outline;
    std::vector<Vector2> ridge;
    Vector2 jewel;
    std::size_t tip;  // index of the point in `outline`

    BladeFrame(const Builder::BladeShape& shape, const Rect& box)
        : size(box.size()), jewel(shape.jewel - box.min()), tip(shape.tip) {
        for (Vector2 p : shape.outline) outline.push_back(p - box.min());
        for (Vector2 p : shape.ridge) ridge.push_back(p - box.min());
    }
    // The point `units` in from outline point i up its bevel toward the ridge, at most `share` of the way.
    Vector2 Up(std::size_t i, float units, float share) const {
        float run = Vector2::Distance(outline[i], ridge[i]);
        float t = run > 1e-5f ? std::min(units / run, share) : 0.0f;
        return Vector2::Lerp(outline[i], ridge[i], t);
    }
    // Outward facing of the edge from point i to the next, against the light: 1 lit, -1 in shade.
    float Lit(std::size_t i) const {
        Vector2 e = outline[(i + 1) % outline.size()] - outline[i];
        return Vector2::Dot(Vector2{e.y, -e.x}.normalized(), LIGHT);
    }
    // The spine point above x on the lower half's ridge (the first that reaches it).
    Vector2 SpineAt(float x) const {
        for (std::size_t i = 0; i < tip; ++i)
            if (ridge[i + 1].x >= x && ridge[i + 1].x > ridge[i].x) {
                float t = Mathf::Clamp01((x - ridge[i].x) / (ridge[i + 1].x - ridge[i].x));
                return Vector2::Lerp(ridge[i], ridge[i + 1], t);
            }
        return ridge[tip];
    }
};

// How a level dresses its blade.
struct Trim {
    int level;
    float outline;  // ring width, units
    float edge;     // width of the edge's shine, in half-heights of the blade's box
    bool gold;
};

Trim TrimOf(int level) { return {level, level >= 3 ? 0.2f : 0.15f, level >= 3 ? 0.36f : 0.28f, level >= 3}; }

// The share of a bevel an outline ring may take: thin prongs and points keep most of their face.
constexpr float RING_SHARE = 0.35f;

// Drawn in the blade slot: the outline ring (gold from level 3) and the bevelled faces, each lit by the
// way it faces, with a bright spine where the faces meet.
PictureMesh BladeMesh(const BladeFrame& f, const SwordLook& look, const Trim& trim) {
    PictureMesh mesh(f.size);
    Polygon(mesh, f.outline, trim.gold ? GOLD : Darken(look.colorBlade, 0.68f));
    const std::size_t n = f.outline.size();
    std::vector<Vector2> inner;
    for (std::size_t i = 0; i < n; ++i) inner.push_back(f.Up(i, trim.outline, RING_SHARE));
    // Where the bevels leave a gap (between a trident's prongs), a flat face shows.
    if (std::fabs(Triangulator::SignedArea2(f.ridge)) > 1e-3f) Polygon(mesh, inner, look.colorBlade);
    const Color lit = Tone::Lighten(look.colorBlade, 0.42f), shade = Darken(look.colorBlade, 0.38f);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        Color face = Color::Lerp(shade, lit, (f.Lit(i) + 1) / 2);
        Color spine = Tone::Lighten(face, 0.3f);
        Quad(mesh, {inner[i], inner[j], f.ridge[j], f.ridge[i]}, {face, face, spine, spine});
    }
    return mesh;
}

// Drawn in the edge slot over the blade: the shine along the cutting edges (the spine of a one-edged
// blade stays dull), then the level's gem, and from level 3 glowing runes along the spine and a sparkle.
PictureMesh EdgeMesh(const BladeFrame& f, const SwordLook& look, const Trim& trim) {
    PictureMesh mesh(f.size);
    const std::size_t n = f.outline.size();
    const bool oneEdged = look.blade == Kind::Curved || look.blade == Kind::Broad;
    const float glow = trim.level >= 3 ? 1.0f : trim.level == 2 ? 0.85f : 0.7f;
    const float width = trim.edge * f.size.y / 2;
    for (std::size_t i = 0; i < n; ++i) {
        if (oneEdged && i >= f.tip) continue;  // the spine of a one-edged blade stays dull
        std::size_t j = (i + 1) % n;
        Color shine = Tone::Fade(look.colorEdge, glow * (0.65f + 0.35f * std::max(f.Lit(i), 0.0f)));
        Color clear = Tone::Fade(look.colorEdge, 0);
        Quad(mesh,
             {f.Up(i, trim.outline, RING_SHARE), f.Up(j, trim.outline, RING_SHARE),
              f.Up(j, trim.outline + width, 0.7f), f.Up(i, trim.outline + width, 0.7f)},
             {shine, shine, clear, clear});
    }
    if (trim.level >= 2) {
        float room = DistanceToOutline(f.jewel, f.outline) - trim.outline;
        float radius = std::min(room * (trim.level >= 3 ? 0.85f : 0.7f), trim.level >= 3 ? 0.62f : 0.45f);
        Gem(mesh, f.jewel, radius, Vivid(look.colorBlade), trim.gold);
    }
    if (trim.level >= 3) {
        // Runes: glowing lozenges along the spine.
        float length = f.outline[f.tip].x;
        const Color core = Tone::Lighten(look.colorEdge, 0.7f), halo = Tone::Fade(look.colorEdge, 0);
        for (float u : {0.34f, 0.46f, 0.58f}) {
            Vector2 rune = f.SpineAt(u * length);
            float r = 0.5f * DistanceToOutline(rune, f.outline);
            Fan(mesh, rune, {r * 2.4f, r * 1.2f}, Tone::Fade(look.colorEdge, 0.8f), halo, 8);
            const Vector2 lozenge[] = {rune + Vector2{-r * 1.5f, 0}, rune + Vector2{0, -r * 0.6f},
                                       rune + Vector2{r * 1.5f, 0}, rune + Vector2{0, r * 0.6f}};
            Polygon(mesh, lozenge, core);
        }
        Vector2 star = f.SpineAt(0.74f * length);
        float reach = 0.95f * DistanceToOutline(star, f.outline);
        Sparkle(mesh, star, reach, 2.5f * reach, Tone::Fade(Color::white(), 0.95f));
    }
    return mesh;
}

// The parts of a hilt in its picture box (0, 0)-(length, height), the blade's base `baseLow`..`baseHigh`
// high at its right end.
struct HiltFrame {
    float length;
    float height;
    float baseLow;
    float baseHigh;
    float middle() const { return height / 2; }
};

// A piece of the hilt: a dark ring and its fill shaded from `bottom` to `top`.
void Piece(PictureMesh& mesh, std::span<const Vector2> outline, Color ring, Color bottom, Color top,
           float ringWidth) {
    Polygon(mesh, outline, ring);
    std::vector<Vector2> fill = Inset(outline, ringWidth);
    const Rect box = ArtShapes::Bounds(fill);
    Polygon(mesh, fill,
            [&](Vector2 p) { return Color::Lerp(bottom, top, (p.y - box.y) / std::max(box.height, 1e-4f)); });
}

// A scallop guard's lobes and the hinge it opens from (the shell's ribs run between the lobes).
constexpr int SHELL_LOBES = 5;

float ShellDepth(const HiltFrame& h, float at) { return 0.92f * (h.length - at); }

void ShellRibs(PictureMesh& mesh, const HiltFrame& h, float at, Color color) {
    const float reach = h.height / 2 - 0.04f, depth = ShellDepth(h, at);
    for (int k = 1; k < SHELL_LOBES; ++k) {
        float angle = -Mathf::PI / 2 + Mathf::PI * static_cast<float>(k) / SHELL_LOBES;
        Vector2 hinge{at + 0.08f, h.middle()};
        Vector2 rim = hinge + Vector2{depth * 0.8f * std::cos(angle), reach * 0.8f * std::sin(angle)};
        Vector2 side = Rotated((rim - hinge).normalized(), Mathf::PI / 2) * 0.03f;
        Quad(mesh, {hinge - side, rim - side, rim + side, hinge + side}, {color, color, color, color});
    }
}

// The guard's outline pieces, counter-clockwise, from x = `at` and `width` wide.
std::vector<std::vector<Vector2>> GuardPieces(Guard guard, const HiltFrame& h, float at, float width) {
    const float m = h.middle(), reach = h.height / 2 - 0.04f;
    switch (guard) {
        case Guard::Disc:
            return {ArtShapes::Ellipse({at + width / 2, m}, {width * 0.75f, reach}, 16)};
        case Guard::Shell: {
            // A scallop opening toward the blade, its rim in lobes.
            std::vector<Vector2> shell{{at, m}};
            constexpr int PER_LOBE = 3;
            const float depth = ShellDepth(h, at);
            for (int i = 0; i <= SHELL_LOBES * PER_LOBE; ++i) {
                float t = static_cast<float>(i) / (SHELL_LOBES * PER_LOBE);
                float angle = -Mathf::PI / 2 + Mathf::PI * t;
                float lobe = 0.9f + 0.1f * std::fabs(std::sin(Mathf::PI * SHELL_LOBES * t));
                shell.push_back({at + depth * lobe * std::cos(angle), m + reach * lobe * std::sin(angle)});
            }
            return {shell};
        }
        case Guard::Fins: {
            // Two fins swept forward along the blade, and the bar they grow from.
            float tipX = h.length - 0.02f;
            std::vector<Vector2> lower{{at, m - 0.2f},
                                       {at + width, m - 0.2f},
                                       {tipX, m - reach},
                                       {at + width * 0.2f, m - reach * 0.7f}};
            std::vector<Vector2> upper{{at, m + 0.2f},
                                       {at + width * 0.2f, m + reach * 0.7f},
                                       {tipX, m + reach},
                                       {at + width, m + 0.2f}};
            std::vector<Vector2> bar{
                {at, m - 0.3f}, {at + width, m - 0.3f}, {at + width, m + 0.3f}, {at, m + 0.3f}};
            return {lower, upper, bar};
        }
        case Guard::Claws: {
            // A crab's pincers: each curls out and forward to a point, with a tooth on its inner side.
            std::vector<std::vector<Vector2>> claws;
            for (float side : {-1.0f, 1.0f}) {
                std::vector<Vector2> claw{{at, m},
                                          {at - width * 0.2f, m + side * reach * 0.6f},
                                          {at + width * 0.5f, m + side * reach},
                                          {h.length - 0.02f, m + side * reach * 0.72f},
                                          {at + width * 1.5f, m + side * reach * 0.66f},
                                          {at + width * 1.35f, m + side * reach * 0.45f},
                                          {at + width, m + side * reach * 0.5f},
                                          {at + width * 0.9f, m + side * 0.15f}};
                if (side > 0) std::reverse(claw.begin(), claw.end());
                claws.push_back(claw);
            }
            return claws;
        }
        case Guard::Bar:
            break;
    }
    std::vector<Vector2> bar{{at, m - reach * 0.86f},         {at + width * 0.5f, m - reach},
                             {at + width, m - reach * 0.86f}, {at + width * 0.8f, m},
                             {at + width, m + reach * 0.86f}, {at + width * 0.5f, m + reach},
                             {at, m + reach * 0.86f},         {at + width * 0.2f, m}};
    return {bar};
}

// Pommel, wrapped grip, guard and the collar gripping the blade; a gem in the guard from level 2, gold
// fittings and a jewelled pommel at level 3.
PictureMesh HiltMesh(const HiltFrame& h, const SwordLook& look, const Trim& trim) {
    PictureMesh mesh({h.length, h.height});
    const float m = h.middle(), ring = 0.09f;
    const Color hilt = look.colorHilt, ringColor = trim.gold ? GOLD_DARK : Darken(hilt, 0.6f);
    const Color metalLow = trim.gold ? GOLD : Darken(hilt, 0.1f),
                metalHigh = trim.gold ? GOLD_LIGHT : Tone::Lighten(hilt, 0.45f);
    // Pommel.
    float pommel = std::min(0.2f * h.length, 0.17f * h.height);
    Vector2 knob{pommel + 0.02f, m};
    Fan(mesh, knob, {pommel, pommel}, ringColor, ringColor, 10);
    Fan(mesh, knob, {pommel - ring, pommel - ring}, metalHigh, metalLow, 10, Vector2{-0.3f, 0.3f} * pommel);
    // Grip, wrapped with cord.
    float gripFrom = knob.x + pommel * 0.6f, gripTo = 0.62f * h.length, grip = 0.11f * h.height;
    const Vector2 gripOutline[] = {
        {gripFrom, m - grip}, {gripTo, m - grip * 1.15f}, {gripTo, m + grip * 1.15f}, {gripFrom, m + grip}};
    Piece(mesh, gripOutline, ringColor, Darken(hilt, 0.35f), Tone::Lighten(hilt, 0.15f), ring * 0.8f);
    constexpr int WRAPS = 4;
    float pitch = (gripTo - gripFrom) / WRAPS;
    for (int i = 0; i < WRAPS; ++i) {
        float x = gripFrom + pitch * (static_cast<float>(i) + 0.3f);
        Color cord = Tone::Fade(trim.gold ? GOLD_LIGHT : Tone::Lighten(hilt, 0.4f), 0.8f);
        Quad(mesh,
             {{x, m - grip + ring},
              {x + pitch * 0.28f, m - grip + ring},
              {x + pitch * 0.58f, m + grip - ring},
              {x + pitch * 0.3f, m + grip - ring}},
             {cord, cord, cord, cord});
    }
    // Collar over the blade's base, under the guard.
    float guardAt = gripTo, guardWidth = 0.18f * h.length;
    float collarFrom = guardAt + guardWidth * 0.6f;
    auto inside = [&](float y) { return Mathf::Clamp(y, 0, h.height); };
    const Vector2 collar[] = {{collarFrom, inside(h.baseLow - 0.16f)},
                              {h.length, inside(h.baseLow - 0.06f)},
                              {h.length, inside(h.baseHigh + 0.06f)},
                              {collarFrom, inside(h.baseHigh + 0.16f)}};
    Piece(mesh, collar, ringColor, trim.gold ? GOLD : Darken(hilt, 0.05f),
          trim.gold ? GOLD_LIGHT : Tone::Lighten(hilt, 0.3f), ring * 0.8f);
    // Guard.
    for (const auto& piece : GuardPieces(look.guard, h, guardAt, guardWidth))
        Piece(mesh, piece, ringColor, metalLow, metalHigh, ring);
    if (look.guard == Guard::Shell) ShellRibs(mesh, h, guardAt, Tone::Fade(ringColor, 0.75f));
    const Color stone = Vivid(look.colorBlade);
    if (trim.level >= 2)
        Gem(mesh, {guardAt + guardWidth * 0.5f, m}, std::min(guardWidth * 0.95f, 0.3f * h.height), stone,
            trim.gold);
    if (trim.gold) Gem(mesh, knob, pommel * 0.65f, stone, false);
    return mesh;
}

void RegisterSkin(const SwordLook& look, int type, int level) {
    const std::string skin = Builder::SkinName(type, level);
    const Trim trim = TrimOf(level);
    const Rect bladeBox = Builder::BladeBox(look, level), hiltBox = Builder::HiltBox(look, level);
    const Builder::BladeShape shape = Builder::Shape(look, level);
    BladeFrame blade(shape, bladeBox);
    SpriteArt::Register(Builder::PartPath(skin, Builder::SLOT_BLADE), BladeMesh(blade, look, trim).Drawing());
    SpriteArt::Register(Builder::PartPath(skin, Builder::SLOT_EDGE), EdgeMesh(blade, look, trim).Drawing());
    HiltFrame hilt{hiltBox.width, hiltBox.height, shape.outline.front().y - hiltBox.y,
                   shape.outline.back().y - hiltBox.y};
    SpriteArt::Register(Builder::PartPath(skin, Builder::SLOT_HILT), HiltMesh(hilt, look, trim).Drawing());
}

}  // namespace

void SwordArt::Register(const std::map<int, SwordLook>& looks) {
    for (int type = 1; type <= Builder::SWORD_COUNT; ++type) {
        const SwordLook look = Builder::LookOf(looks, type);
        for (int level = 1; level <= Builder::LEVEL_COUNT; ++level) RegisterSkin(look, type, level);
    }
}

}  // namespace game
