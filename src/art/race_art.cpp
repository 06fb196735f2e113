/*
 * Builds three vector pictures for the race and registers each under its sprite name: a water
 * tile, a checkered finish gate and a reward bubble. Each builder records its painter calls into a
 * mesh in a box of fixed size, and Register hands the resulting drawing to the sprite store with
 * that same size. The water helpers think in heights from the centre line and add MID_Y to reach
 * the tile's box, whose origin is its bottom left corner.
 */
#include "art/race_art.h"

#include <array>
#include <cmath>
#include <vector>

#include "art/art_shapes.h"
#include "art/art_sprite.h"
#include "art/picture_mesh.h"
#include "art/tone.h"
#include "art/ui_palette.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

namespace {

constexpr float MID_Y = RaceArt::WATER_SIZE.y / 2;  // the centre line, in the tile's own box
constexpr int SAND_WAVES = 4;                       // whole waves across a tile, so its edges match

// Takes a height measured from the centre line, not from the tile's bottom, so callers look up the
// colour before adding MID_Y.
Color WaterAt(float y) {
    static constexpr std::array<Tone::Stop, 5> STOPS{{
        {RaceArt::SAND_Y - 400, {0.03f, 0.16f, 0.27f, 1}},
        {-500, {0.05f, 0.3f, 0.45f, 1}},
        {500, {0.09f, 0.48f, 0.62f, 1}},
        {RaceArt::SURFACE_Y, {0.24f, 0.76f, 0.83f, 1}},
        {RaceArt::SURFACE_Y + 900, {0.5f, 0.92f, 0.94f, 1}},
    }};
    return Tone::Ramp(STOPS, y);
}

void Water(Painter& p) {
    const float w = RaceArt::WATER_SIZE.x;
    // Rows sit on every colour stop, plus the tile's two edges, so each stop's colour lands on a
    // vertex. A stop moved in WaterAt has to be moved here too.
    const std::array<float, 7> rows{
        -MID_Y, RaceArt::SAND_Y - 400, -500, 500, RaceArt::SURFACE_Y, RaceArt::SURFACE_Y + 900, MID_Y};
    std::vector<Vector2> positions;
    std::vector<Color> colors;
    // Vertices go in row by row, left then right, which is the two-column layout the grid call is
    // told to expect.
    for (float y : rows)
        for (float x : {0.0f, w}) {
            positions.push_back({x, y + MID_Y});
            colors.push_back(WaterAt(y));
        }
    ArtShapes::Grid(p, positions, colors, 2);
}

// The sea floor: a band of sand whose top rolls in whole waves, with a lighter crest along it.
void Sand(Painter& p) {
    const float w = RaceArt::WATER_SIZE.x;
    constexpr int STEPS = 64;
    std::vector<Vector2> top;
    // Includes both ends: the sine is zero at x = 0 and x = w, so neighbouring tiles meet at the
    // same height. With 64 steps each wave gets 16, so i = 4 is the first crest, 60 above SAND_Y.
    for (int i = 0; i <= STEPS; ++i) {
        const float x = w * static_cast<float>(i) / STEPS;
        const float wave = std::sin(x / w * SAND_WAVES * 2 * Mathf::PI) * 60;
        top.push_back({x, RaceArt::SAND_Y + MID_Y + wave});
    }
    std::vector<Vector2> floor = top;
    floor.push_back({w, 0});
    floor.push_back({0, 0});
    // Top edge then floor corners runs clockwise; reversing it gives the polygon
    // counter-clockwise.
    const std::vector<Vector2> band(floor.rbegin(), floor.rend());
    ArtShapes::GradientPolygon(p, band, Color{0.55f, 0.47f, 0.33f, 1}, Color{0.86f, 0.76f, 0.52f, 1});
    p.StrokePolyline(top, 18, Color{0.97f, 0.9f, 0.66f, 0.8f});
}

// Light playing just under the surface: a row of soft bright lenses, spaced to repeat across the tile.
void Shimmer(Painter& p) {
    const float w = RaceArt::WATER_SIZE.x;
    constexpr int LENSES = 10;
    for (int i = 0; i < LENSES; ++i) {
        // Half a step of inset puts the first lens at w/20 and the last at 19w/20, so the gap
        // across the seam is w/10 like the others.
        const float x = w * (static_cast<float>(i) + 0.5f) / LENSES;
        const float y = RaceArt::SURFACE_Y + MID_Y + 180 + (i % 3) * 90.0f;
        p.FillEllipse({x, y}, {150, 26}, Color{1, 1, 1, 0.28f}, Color{1, 1, 1, 0});
    }
}

PictureMesh WaterTile() {
    // Painted back to front: the opaque water first, the sand last.
    return PictureMesh::Record(RaceArt::WATER_SIZE, [](Painter& p) {
        Water(p);
        Shimmer(p);
        Sand(p);
    });
}

// Two columns of squares, alternating, between a gold buoy at each end.
PictureMesh FinishGate() {
    const Vector2 size = RaceArt::FINISH_SIZE;
    return PictureMesh::Record(size, [size](Painter& p) {
        const float buoy = size.x / 2;
        const float square = size.x * 0.3f;
        const float left = size.x / 2 - square;
        const float bottom = buoy * 1.6f;
        // Rounds down to whole squares, and the remainder stays at the top. A 100 by 1010 gate has
        // squares of 30 starting at 80, so 850 / 30 gives 28 rows and leaves 10.
        const int rows = static_cast<int>((size.y - 2 * bottom) / square);
        p.FillRect({left - 8, bottom, 2 * square + 16, rows * square}, Color{0.02f, 0.05f, 0.1f, 0.6f});
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 2; ++c) {
                const Color tone = (r + c) % 2 ? Color{0.06f, 0.08f, 0.14f, 1} : Color{0.97f, 0.98f, 1, 1};
                p.FillRect({left + c * square, bottom + r * square, square, square}, tone);
            }
        for (float y : {buoy, size.y - buoy}) {
            // The shadow is larger than the ball and a little lower, so it shows beneath and at
            // the sides but not above.
            p.FillCircle({size.x / 2, y - buoy * 0.08f}, buoy * 0.95f, Color{0, 0, 0, 0.3f});
            p.FillEllipse({size.x / 2, y}, {buoy * 0.9f, buoy * 0.9f}, UiPalette::GOLD, UiPalette::GOLD_DARK);
            p.FillEllipse({size.x / 2 - buoy * 0.3f, y + buoy * 0.3f}, {buoy * 0.25f, buoy * 0.18f},
                          Color{1, 1, 1, 0.7f}, Color{1, 1, 1, 0});
        }
    });
}

// A glassy bubble: clear in the middle, a rim that catches the light, a highlight up left.
PictureMesh RewardBubble() {
    const Vector2 size = RaceArt::BUBBLE_SIZE;
    return PictureMesh::Record(size, [size](Painter& p) {
        const Vector2 c = size * 0.5f;
        // Leaves room for the rim: at a width of 200 the radius is 94 and the stroke 5.64 thick,
        // within the 100 available. Only the width is read, so the box must not be noticeably
        // lower than it is wide.
        const float r = size.x * 0.47f;
        p.FillEllipse(c, {r, r}, Color{0.7f, 0.95f, 1, 0.08f}, Color{0.75f, 0.95f, 1, 0.4f});
        p.StrokeEllipse(c, {r, r}, r * 0.06f, Color{0.9f, 1, 1, 0.75f});
        p.FillEllipse(c + Vector2{-r * 0.42f, r * 0.45f}, {r * 0.22f, r * 0.13f}, Color{1, 1, 1, 0.85f},
                      Color{1, 1, 1, 0});
    });
}

}  // namespace

void RaceArt::Register() {
    ArtSprite::Add(WATER, WATER_SIZE, WaterTile().Drawing());
    ArtSprite::Add(FINISH_LINE, FINISH_SIZE, FinishGate().Drawing());
    ArtSprite::Add(REWARD_BUBBLE, BUBBLE_SIZE, RewardBubble().Drawing());
}

}  // namespace game
