/*
 * Draws four sea-bed decorations and returns each as a recorded mesh. A drawing runs inside Decor,
 * which records it in true colours and then tones the whole mesh for distance, so the helpers need
 * not think about haze. Later shapes cover earlier ones, so each picture starts with its shadow
 * and the order of calls decides what overlaps what. Each picture also seeds its own ArtRandom and
 * shares it among its helpers: adding, removing or moving one draw changes every random detail
 * after it in that picture.
 */
#include "art/decor_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "art/art_random.h"
#include "art/art_shapes.h"
#include "art/tone.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

namespace {

constexpr Color HAZE{0.16f, 0.42f, 0.52f, 1};
constexpr Color SHADOW{0.01f, 0.07f, 0.12f, 0.42f};

// A colour as seen a little farther off: some of it given up to grey and to the water.
Color Distant(Color c) { return Tone::Mix(Tone::Desaturate(c, 0.3f), Tone::Alpha(HAZE, c.a), 0.26f); }

// Records a decoration drawn in true colours, then tones it for the distance.
PictureMesh Decor(Vector2 size, const std::function<void(Painter&)>& draw) {
    PictureMesh mesh = PictureMesh::Record(size, draw);
    // Toning comes after recording, so it reaches all the colours at once, gradients and
    // see-through layers included; Distant gives the haze each colour's own alpha for that reason.
    mesh.MapColors(Distant);
    return mesh;
}

// The soft shadow a decoration casts on the water below it.
void Shadow(Painter& painter, Vector2 centre, Vector2 radii) {
    // The rim is the same colour at zero alpha, so the shadow fades out without a change of hue.
    painter.FillEllipse(centre, radii, SHADOW, Tone::Alpha(SHADOW, 0), 16);
}

// A lumpy stone outline: an ellipse whose radius wanders smoothly, its underside cut flat at `floor`.
std::vector<Vector2> StoneOutline(Vector2 centre, Vector2 radii, int points, ArtRandom& random, float floor) {
    std::vector<float> lumps;
    // All lumps are drawn before any point is placed, because the smoothing below needs the
    // neighbours on both sides, across the seam too.
    for (int i = 0; i < points; ++i) lumps.push_back(random.Range(0.86f, 1.1f));
    std::vector<Vector2> outline;
    for (int i = 0; i < points; ++i) {
        // Adding `points` before the remainder keeps the index from going negative: with 11
        // points, -1 becomes 10, so the outline closes smoothly.
        auto at = [&](int k) { return lumps[static_cast<std::size_t>((k + points) % points)]; };
        // Weights of 1, 2 and 1 soften the jumps: lumps of 0.9, 1.1 and 0.9 give 1.0. The result
        // stays within the range the lumps were drawn from.
        float lump = (at(i - 1) + 2 * at(i) + at(i + 1)) / 4;
        float angle = 360.0f * static_cast<float>(i) / static_cast<float>(points);
        Vector2 p = centre + Vector2::Scale(ArtShapes::Direction(angle), radii) * lump;
        outline.push_back({p.x, std::max(p.y, floor)});
    }
    return outline;
}

// A filled outline shaded from `dark` below to `light` above, edged with a soft darker line.
void Shaded(Painter& painter, const std::vector<Vector2>& outline, Color dark, Color light, float edge) {
    ArtShapes::Outlined(painter, outline, dark, light, Tone::Alpha(Tone::Shade(dark, 0.6f), 0.45f), edge);
}

void Stone(Painter& painter, Vector2 centre, Vector2 radii, ArtRandom& random, Color dark, Color light,
           int points = 11) {
    // The floor lies four fifths of the way down, so a stone centred at height 92 with radius 50
    // stands on a flat base at 52.
    Shaded(painter, StoneOutline(centre, radii, points, random, centre.y - radii.y * 0.8f), dark, light, 5);
}

// --- Sea fan.

struct Branch {
    std::array<Vector2, 3> points;
    float width;
    int depth;  // 0 for the twigs at the rim
};

// A branch that forks in two until `depth` runs out, each fork a little shorter, thinner and turned.
void Grow(std::vector<Branch>& out, Vector2 from, float degrees, float length, float width, int depth,
          ArtRandom& random) {
    // The bend turns the outer half of the branch, and the forks start from the bent direction, so
    // the curve carries on into them.
    float bend = random.Range(-10, 10);
    Vector2 middle = from + ArtShapes::Direction(degrees) * (length / 2);
    Vector2 end = middle + ArtShapes::Direction(degrees + bend) * (length / 2);
    // A branch is stored before its forks, so the list runs from thick to thin along each limb and
    // forks are drawn over their parent.
    out.push_back({{from, middle, end}, width, depth});
    if (depth == 0) return;
    float spread = random.Range(14, 22);
    // One fork's whole subtree is grown, and takes its random draws, before the other's. A call
    // with depth 2 adds 1 + 2 + 4 = 7 branches, at widths of 15, 10.2 and about 6.9.
    for (float side : {1.0f, -1.0f})
        Grow(out, end, degrees + bend + side * spread, length * random.Range(0.7f, 0.8f), width * 0.68f,
             depth - 1, random);
}

}  // namespace

PictureMesh DecorArt::CoralFan() {
    return Decor({760, 640}, [](Painter& painter) {
        ArtRandom random(3);
        const Vector2 root{380, 110};
        const Vector2 fork = root + Vector2{0, 60};
        // The trunk goes in first so that the limbs are drawn over it. Its depth must not be 0, or
        // it would be given a twig's pale tip.
        std::vector<Branch> branches{{{root, root + Vector2{2, 30}, fork}, 26, 4}};
        for (float degrees : {138.0f, 112.0f, 90.0f, 68.0f, 42.0f})
            Grow(branches, fork, degrees, random.Range(95, 120), 15, 2, random);
        // The fan's web: a veil stretched over the whole crown.
        std::vector<Vector2> crown{root};
        // Branch ends and the root are enough to span the crown; ConvexHull then returns them as
        // one ordered outline that can be filled.
        for (const Branch& b : branches) crown.push_back(b.points[2]);
        std::vector<Vector2> veil = ArtShapes::ConvexHull(crown);
        Shadow(painter, {380, 58}, {300, 40});
        ArtShapes::GradientPolygon(painter, veil, Color{0.86f, 0.36f, 0.4f, 0.5f},
                                   Color{0.98f, 0.6f, 0.54f, 0.3f});
        const Color trunk{0.6f, 0.2f, 0.28f, 1}, twig{0.98f, 0.55f, 0.5f, 1};
        for (const Branch& b : branches) {
            // The share of trunk colour falls with depth: 2/3 at depth 2, 1/3 at depth 1 and none
            // for the twigs.
            Color color = Tone::Mix(twig, trunk, static_cast<float>(b.depth) / 3);
            if (b.depth == 0)  // the twigs are short enough to run straight
                painter.StrokeLine(b.points[0], b.points[2], b.width, color);
            else
                painter.StrokePolyline(b.points, b.width, color);
        }
        // A second pass puts the pale tips above all the branches, including those drawn after
        // their own twig.
        for (const Branch& b : branches)
            if (b.depth == 0) painter.FillCircle(b.points[2], 7, Color{1.0f, 0.8f, 0.68f, 1}, 5);
        // The stone comes last to hide the foot of the trunk, which starts at height 110, inside
        // the stone.
        Stone(painter, {380, 92}, {140, 50}, random, Color{0.22f, 0.27f, 0.33f, 1},
              Color{0.45f, 0.5f, 0.55f, 1});
    });
}

PictureMesh DecorArt::KelpCluster() {
    return Decor({520, 900}, [](Painter& painter) {
        ArtRandom random(7);
        Shadow(painter, {260, 52}, {210, 34});
        struct Stalk {
            float root, height, phase;
            Color base, tip;
        };
        const std::array<Stalk, 4> stalks{{
            {170, 660, 0.4f, {0.3f, 0.42f, 0.16f, 1}, {0.52f, 0.66f, 0.26f, 1}},
            {330, 580, 2.2f, {0.42f, 0.4f, 0.14f, 1}, {0.66f, 0.6f, 0.24f, 1}},
            {250, 740, 4.0f, {0.26f, 0.46f, 0.2f, 1}, {0.48f, 0.72f, 0.3f, 1}},
            {390, 440, 5.1f, {0.34f, 0.46f, 0.18f, 1}, {0.58f, 0.7f, 0.28f, 1}},
        }};
        for (const Stalk& s : stalks) {
            std::vector<Vector2> spine;
            std::vector<float> widths;
            for (int i = 0; i <= 8; ++i) {
                float t = static_cast<float>(i) / 8;
                // The sway is multiplied by t, so the foot stays at `root` and the swing widens
                // towards the tip; `phase` makes the stalks bend differently.
                spine.push_back({s.root + 70 * t * std::sin(t * 2.6f + s.phase), 70 + s.height * t});
                widths.push_back(22 - 13 * t);
            }
            // Leaf blades on alternate sides, leaning up along the current.
            for (int leaf = 0; leaf < 4; ++leaf) {
                float t = 0.3f + 0.17f * static_cast<float>(leaf);
                // The four leaves start at spine points 2, 3, 5 and 6, since t * 8 is 2.4, 3.76,
                // 5.12 and 6.48. The point after must exist too: a sixth leaf would reach index 9,
                // past the spine's end.
                auto at = static_cast<std::size_t>(t * 8);
                Vector2 base = spine[at];
                Vector2 along = (spine[at + 1] - spine[at]).normalized();
                float side = leaf % 2 == 0 ? 1.0f : -1.0f;
                float degrees = Mathf::AngleOf(along.x, along.y) + side * random.Range(32, 42);
                float length = 150 * (1 - 0.35f * t);
                std::vector<Vector2> blade;
                // Each step turns the blade 8 degrees back towards the stalk. A leaf that sets out
                // 32 to 42 degrees away ends 32 degrees closer, so its tip lies nearly along the
                // stalk.
                for (int k = 0; k <= 4; ++k)
                    blade.push_back(base +
                                    ArtShapes::Direction(degrees - side * 8.0f * static_cast<float>(k)) *
                                        (length * static_cast<float>(k) / 4));
                // One width for each of the five blade points; a ribbon stops at the shorter of
                // the two lists.
                const std::array<float, 5> bladeWidths{5, 36, 40, 26, 4};
                ArtShapes::Ribbon(painter, blade, bladeWidths, s.base, s.tip);
            }
            // The stalk is drawn after its leaves and covers the places where they join it.
            ArtShapes::Ribbon(painter, spine, widths, Tone::Shade(s.base, 0.85f), s.tip);
            painter.FillCircle(spine.back(), 9, s.tip, 6);
        }
        // The two stones overlap and hide the feet of all four stalks, which start at height 70.
        Stone(painter, {200, 74}, {95, 46}, random, Color{0.24f, 0.28f, 0.34f, 1},
              Color{0.48f, 0.52f, 0.56f, 1});
        Stone(painter, {335, 64}, {80, 36}, random, Color{0.28f, 0.3f, 0.34f, 1},
              Color{0.55f, 0.56f, 0.58f, 1});
    });
}

namespace {

// A sea anemone: a short column with a ring of tentacles curling outwards from its crown.
void Anemone(Painter& painter, Vector2 foot, float scale, Color column, Color tentacle, Color tip) {
    const float top = foot.y + 58 * scale;
    const std::vector<Vector2> body{{foot.x - 30 * scale, foot.y},
                                    {foot.x + 30 * scale, foot.y},
                                    {foot.x + 40 * scale, top},
                                    {foot.x - 40 * scale, top}};
    ArtShapes::GradientPolygon(painter, body, Tone::Shade(column, 0.7f), column);
    const int count = 8;
    for (int order = 0; order < count; ++order) {
        // Sides first, the middle last, so the front tentacles overlap the outer ones.
        int i = order % 2 == 0 ? order / 2 : count - 1 - order / 2;
        float t = static_cast<float>(i) / (count - 1);
        // Tentacles fan from 165 degrees on the left to 15 on the right, evenly about the upright.
        float degrees = 165 - 150 * t;
        float curl = (degrees - 90) * 1.1f;  // outer tentacles droop outwards, the middle ones sway
        // The two middle tentacles, near 101 and 79 degrees, would curl by about 12 degrees and
        // look stiff. They get 24 degrees each way instead, the left one to the left.
        if (std::fabs(curl) < 20) curl = order % 2 == 0 ? 24.0f : -24.0f;
        Vector2 start{foot.x + 34 * scale * std::cos(degrees * Mathf::Deg2Rad), top + 4 * scale};
        std::vector<Vector2> spine{start};
        // The curl grows with the square of k: 1/16, 1/4, 9/16, then all of it. A tentacle leaves
        // the crown almost straight and bends towards its tip.
        for (int k = 1; k <= 4; ++k)
            spine.push_back(spine.back() +
                            ArtShapes::Direction(degrees + curl * static_cast<float>(k * k) / 16) *
                                (30 * scale));
        const std::array<float, 5> widths{24 * scale, 22 * scale, 18 * scale, 13 * scale, 8 * scale};
        ArtShapes::Ribbon(painter, spine, widths, tentacle, tip);
    }
    // Drawn last, this darker disc covers the tentacles' roots in the middle of the crown.
    painter.FillEllipse({foot.x, top + 4 * scale}, {30 * scale, 9 * scale}, Tone::Shade(tentacle, 0.6f), 10);
}

}  // namespace

PictureMesh DecorArt::AnemoneRock() {
    return Decor({820, 560}, [](Painter& painter) {
        ArtRandom random(13);
        Shadow(painter, {410, 48}, {370, 40});
        // The floor of 46 lies above the ellipse's lowest point, 160 - 135 = 25, so the rock gets
        // a broad flat base.
        std::vector<Vector2> rock = StoneOutline({410, 160}, {345, 135}, 20, random, 46);
        Shaded(painter, rock, Color{0.22f, 0.26f, 0.32f, 1}, Color{0.5f, 0.53f, 0.56f, 1}, 6);
        painter.FillEllipse({330, 215}, {220, 64}, Color{1, 1, 1, 0.14f}, Color{1, 1, 1, 0}, 14);
        const Color crack{0.12f, 0.14f, 0.18f, 0.45f};
        const std::vector<Vector2> crackA{{180, 120}, {250, 150}, {300, 135}};
        const std::vector<Vector2> crackB{{520, 90}, {560, 140}, {640, 150}};
        painter.StrokePolyline(crackA, 6, crack);
        painter.StrokePolyline(crackB, 6, crack);
        Anemone(painter, {235, 248}, 1.0f, {0.62f, 0.38f, 0.6f, 1}, {0.78f, 0.42f, 0.76f, 1},
                {1.0f, 0.78f, 0.9f, 1});
        Anemone(painter, {640, 238}, 0.85f, {0.3f, 0.55f, 0.5f, 1}, {0.4f, 0.74f, 0.62f, 1},
                {0.85f, 1.0f, 0.8f, 1});
        // The largest anemone is drawn last, so its tentacles lie in front wherever they meet the
        // others.
        Anemone(painter, {455, 272}, 1.2f, {0.85f, 0.48f, 0.32f, 1}, {0.98f, 0.58f, 0.36f, 1},
                {1.0f, 0.9f, 0.62f, 1});
    });
}

namespace {

// A scallop standing on its hinge: a ribbed fan with a wavy rim and two small ears.
void Scallop(Painter& painter, Vector2 hinge, float radius, float degrees) {
    // The shell is drawn with its hinge at the origin and upright; Restore below must undo the
    // move and turn, or later shapes would be drawn shifted.
    painter.Save();
    painter.Translate(hinge);
    painter.Rotate(degrees);
    const int ribs = 7;
    std::vector<Vector2> outline{{0, 0}};
    std::vector<Vector2> ribEnds;
    for (int i = 0; i <= 2 * ribs; ++i) {
        float t = static_cast<float>(i) / (2 * ribs);
        // Even points dip to 0.93 of the radius and odd ones reach it in full, which makes the
        // wavy rim: 15 points with 7 crests, each crest ending a rib.
        float r = radius * (i % 2 == 0 ? 0.93f : 1.0f);
        outline.push_back(ArtShapes::Direction(28 + 124 * t) * r);
        if (i % 2 == 1) ribEnds.push_back(ArtShapes::Direction(28 + 124 * t) * (r * 0.96f));
    }
    const std::vector<Vector2> ears{{-radius * 0.24f, -radius * 0.08f},
                                    {radius * 0.24f, -radius * 0.08f},
                                    {radius * 0.2f, radius * 0.14f},
                                    {-radius * 0.2f, radius * 0.14f}};
    Shaded(painter, ears, Color{0.86f, 0.5f, 0.4f, 1}, Color{0.98f, 0.78f, 0.64f, 1}, 4);
    Shaded(painter, outline, Color{0.9f, 0.5f, 0.4f, 1}, Color{1.0f, 0.86f, 0.72f, 1}, 4);
    for (Vector2 end : ribEnds)
        painter.StrokeLine({0, radius * 0.06f}, end, 4, Color{0.72f, 0.36f, 0.3f, 0.5f});
    painter.Restore();
}

// A snail shell: a round whorl with its spiral and the lip of its opening.
void SpiralShell(Painter& painter, Vector2 centre, float radius) {
    // The arc stops at 330 degrees and the outline closes it with a straight edge, leaving a small
    // flat at the lower right, near the opening.
    const std::vector<Vector2> body = ArtShapes::Arc(centre, {radius, radius * 0.92f}, 0, 330, 14);
    Shaded(painter, body, Color{0.72f, 0.56f, 0.4f, 1}, Color{0.98f, 0.9f, 0.74f, 1}, 4);
    std::vector<Vector2> spiral;
    for (int i = 0; i <= 21; ++i) {
        float t = static_cast<float>(i) / 21;
        // Two turns out from the tip, ending at the opening on the lower right.
        spiral.push_back(centre + ArtShapes::Direction(-40 - 720 * (1 - t)) * (radius * 0.8f * t));
    }
    painter.StrokePolyline(spiral, 6, Color{0.52f, 0.32f, 0.22f, 0.8f});
    painter.FillEllipse(centre + Vector2{radius * 0.62f, -radius * 0.52f}, {radius * 0.34f, radius * 0.3f},
                        Color{0.7f, 0.4f, 0.38f, 1}, Color{0.95f, 0.7f, 0.62f, 1}, 10);
    painter.FillEllipse(centre + Vector2{-radius * 0.35f, radius * 0.4f}, {radius * 0.35f, radius * 0.22f},
                        Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0}, 8);
}

// A starfish with soft round-tipped arms, a pale bump on each.
void Starfish(Painter& painter, Vector2 centre, float outer, float degrees) {
    const float inner = outer * 0.46f;
    std::vector<Vector2> outline;
    // A multiple of 5, so that a point falls exactly on each arm's tip: 25 points step by 14.4
    // degrees, and every fifth one lands on a multiple of 72.
    const int points = 25;
    for (int i = 0; i < points; ++i) {
        float angle = degrees + 360.0f * static_cast<float>(i) / points;
        // The cosine peaks once per arm. Clamping at zero matters because a negative base with a
        // fractional power gives NaN. With `outer` 88, the radius runs 88, about 68, then about 43
        // between arms.
        float arm =
            std::pow(std::max(0.5f + 0.5f * std::cos(5 * (angle - degrees) * Mathf::Deg2Rad), 0.0f), 1.3f);
        outline.push_back(centre + ArtShapes::Direction(angle) * (inner + (outer - inner) * arm));
    }
    Shaded(painter, outline, Color{0.88f, 0.36f, 0.2f, 1}, Color{1.0f, 0.6f, 0.32f, 1}, 4);
    for (int a = 0; a < 5; ++a)
        painter.FillCircle(
            centre + ArtShapes::Direction(degrees + 72.0f * static_cast<float>(a)) * (outer * 0.5f),
            outer * 0.07f, Color{1.0f, 0.84f, 0.62f, 1}, 6);
}

}  // namespace

PictureMesh DecorArt::ShellBed() {
    return Decor({760, 420}, [](Painter& painter) {
        ArtRandom random(19);
        Shadow(painter, {380, 42}, {350, 36});
        std::vector<Vector2> mound = StoneOutline({380, 95}, {350, 80}, 18, random, 31);
        Shaded(painter, mound, Color{0.6f, 0.54f, 0.4f, 1}, Color{0.88f, 0.82f, 0.64f, 1}, 5);
        for (Vector2 at : {Vector2{110, 62}, Vector2{660, 58}, Vector2{600, 92}})
            Stone(painter, at, {random.Range(26, 36), random.Range(18, 24)}, random,
                  Color{0.36f, 0.38f, 0.42f, 1}, Color{0.62f, 0.64f, 0.66f, 1}, 7);
        Scallop(painter, {230, 110}, 150, -10);
        SpiralShell(painter, {560, 170}, 72);
        // The starfish is drawn last because it lies partly over the scallop's right edge.
        Starfish(painter, {390, 128}, 88, 100);
    });
}

}  // namespace game
