#include "art/sea_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/art_random.h"
#include "art/art_shapes.h"
#include "art/art_sprite.h"
#include "art/decor_art.h"
#include "art/picture_mesh.h"
#include "art/tone.h"
#include "engine/math/mathf.h"
#include "model/game_constant.h"

namespace game {

using namespace engine;

namespace {

constexpr float HALF_WIDTH = SeaArt::SEA_SIZE.x / 2;
constexpr float HALF_HEIGHT = SeaArt::SEA_SIZE.y / 2;
constexpr float ARENA_X = GameConstant::X_BORDER;
constexpr float ARENA_Y = GameConstant::Y_BORDER;
// Where the sand meets the water, on average (the arena's floor).
constexpr float SAND_LINE = -ARENA_Y + 70;
// The brightest water, just above the arena's top; from here up the picture fades into its edge colour.
constexpr float SURFACE_GLOW = ARENA_Y + 200;

// The water's colour at height `y`: deep navy-teal at the floor, bright turquoise under the surface.
Color WaterColor(float y) {
    static constexpr std::array<Tone::Stop, 6> STOPS{{
        {-ARENA_Y, {0.04f, 0.2f, 0.31f, 1}},
        {-1900, {0.05f, 0.31f, 0.45f, 1}},
        {0, {0.08f, 0.47f, 0.61f, 1}},
        {1800, {0.15f, 0.64f, 0.74f, 1}},
        {2900, {0.27f, 0.79f, 0.84f, 1}},
        {SURFACE_GLOW, {0.46f, 0.91f, 0.92f, 1}},
    }};
    return Tone::Ramp(STOPS, y);
}

// How far a point beyond the arena has faded into the edge colour: 0 inside the arena, 1 on the picture's
// edge, so the picture meets the camera's background without a seam. The sides combine softly, so the
// corners round off instead of showing a mitre.
float EdgeFade(Vector2 p) {
    float side = Tone::Smoothstep(ARENA_X, HALF_WIDTH, std::fabs(p.x));
    float below = Tone::Smoothstep(ARENA_Y, HALF_HEIGHT, -p.y);
    float above = Tone::Smoothstep(SURFACE_GLOW, HALF_HEIGHT, p.y);
    return 1 - (1 - side) * (1 - std::max(below, above));
}

Color Faded(Color color, Vector2 p) { return Tone::Mix(color, SeaArt::EDGE_COLOR, EdgeFade(p)); }

// The water: a grid whose rows follow the gradient's stops, with one more row or column in each margin
// so the fade into the edge colour eases in.
void WaterGradient(Painter& painter) {
    const float marginX = HALF_WIDTH - ARENA_X;
    const std::array<float, 6> columns{-HALF_WIDTH, -ARENA_X - marginX * 0.45f, -ARENA_X,
                                       ARENA_X,     ARENA_X + marginX * 0.45f,  HALF_WIDTH};
    const float marginTop = HALF_HEIGHT - SURFACE_GLOW;
    const std::array<float, 9> rows{-HALF_HEIGHT, -ARENA_Y, -1900,        0,
                                    1800,         2900,     SURFACE_GLOW, SURFACE_GLOW + marginTop * 0.45f,
                                    HALF_HEIGHT};
    std::vector<Vector2> positions;
    std::vector<Color> colors;
    for (float y : rows)
        for (float x : columns) {
            positions.push_back({x, y});
            colors.push_back(Faded(WaterColor(y), {x, y}));
        }
    ArtShapes::Grid(painter, positions, colors, columns.size());
}

// Light bent by the waves just under the surface: a net of cells, bright along their shared rims and clear
// in the middle, fading out downwards.
void Caustics(Painter& painter) {
    ArtRandom random(31);
    const Color light{0.84f, 1.0f, 0.97f, 1};
    constexpr int COLUMNS = 13;
    const std::array<float, 3> rimRows{2500, 2980, 3440};
    const std::array<float, 3> rimAlpha{0, 0.34f, 0.16f};
    const float spacing = 2 * ARENA_X / COLUMNS;
    std::vector<Vector2> positions;
    std::vector<Color> colors;
    for (std::size_t r = 0; r < rimRows.size(); ++r)
        for (int c = 0; c <= COLUMNS; ++c) {
            float shift = r % 2 == 0 ? 0.0f : 0.5f;
            positions.push_back(
                {-ARENA_X + spacing * (static_cast<float>(c) + shift) + random.Range(-150, 150),
                 rimRows[r] + random.Range(-110, 110)});
            colors.push_back(Tone::Alpha(light, rimAlpha[r] * random.Range(0.5f, 1.0f)));
        }
    const auto stride = static_cast<std::uint32_t>(COLUMNS + 1);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t r = 0; r + 1 < rimRows.size(); ++r)
        for (std::uint32_t c = 0; c < COLUMNS; ++c) {
            const std::uint32_t corners[] = {r * stride + c, r * stride + c + 1, (r + 1) * stride + c + 1,
                                             (r + 1) * stride + c};
            Vector2 middle;
            for (std::uint32_t k : corners) middle += positions[k] * 0.25f;
            auto centre = static_cast<std::uint32_t>(positions.size());
            positions.push_back(middle);
            colors.push_back(Tone::Alpha(light, 0));
            for (int k = 0; k < 4; ++k)
                indices.insert(indices.end(), {centre, corners[k], corners[(k + 1) % 4]});
        }
    painter.FillMesh(positions, colors, indices);
}

// Tall kelp far behind, barely darker than the water.
void DistantKelp(Painter& painter) {
    ArtRandom random(11);
    const std::array<float, 5> roots{-6100, -5500, -2300, 900, 4500};
    for (float x : roots) {
        float height = random.Range(1700, 2700);
        float phase = random.Range(0, 6.28f);
        std::vector<Vector2> spine;
        std::vector<float> widths;
        for (int i = 0; i <= 5; ++i) {
            float t = static_cast<float>(i) / 5;
            spine.push_back({x + 170 * t * std::sin(t * 3.6f + phase), SAND_LINE - 120 + height * t});
            widths.push_back(80 - 55 * t);
        }
        ArtShapes::Ribbon(painter, spine, widths, Color{0.03f, 0.24f, 0.28f, 0.7f},
                          Color{0.06f, 0.36f, 0.42f, 0.3f});
    }
}

// Rocks and reef heads in the distance, their tops catching a little light.
void DistantReefs(Painter& painter) {
    ArtRandom random(5);
    struct Reef {
        float x;
        float width;
        float height;
    };
    const std::array<Reef, 4> reefs{
        {{-4300, 2200, 650}, {-600, 1500, 420}, {2700, 2400, 820}, {6300, 1700, 520}}};
    for (const Reef& reef : reefs) {
        std::vector<Vector2> outline{{reef.x + reef.width / 2, SAND_LINE - 300}};
        for (int i = 12; i >= 0; --i) {
            float t = static_cast<float>(i) / 12;
            float dome = std::pow(std::max(std::sin(t * Mathf::PI), 0.0f), 0.6f);
            float lump = random.Range(0.85f, 1.05f);
            outline.push_back(
                {reef.x - reef.width / 2 + reef.width * t, SAND_LINE - 60 + reef.height * dome * lump});
        }
        outline.push_back({reef.x - reef.width / 2, SAND_LINE - 300});
        ArtShapes::GradientPolygon(painter, outline, Color{0.03f, 0.15f, 0.23f, 1},
                                   Color{0.07f, 0.27f, 0.36f, 1});
    }
}

// The sand floor: a gentle dune line, light where the water meets it and darkening to the edge colour.
void Sand(Painter& painter) {
    std::vector<Vector2> top, bottom;
    std::vector<Color> topColors, bottomColors;
    const Color sand{0.52f, 0.58f, 0.5f, 1};
    for (int i = 0; i <= 32; ++i) {
        float x = -HALF_WIDTH + SeaArt::SEA_SIZE.x * static_cast<float>(i) / 32;
        float y = SAND_LINE + 80 * std::sin(x * 0.0007f + 0.4f) + 35 * std::sin(x * 0.0016f + 1.3f);
        top.push_back({x, y});
        topColors.push_back(Faded(sand, {x, y}));
        bottom.push_back({x, -HALF_HEIGHT});
        bottomColors.push_back(SeaArt::EDGE_COLOR);
    }
    ArtShapes::Strip(painter, top, bottom, topColors, bottomColors);
}

// Ripples the current leaves in the sand: short shallow crests in loose rows.
void Ripples(Painter& painter) {
    ArtRandom random(23);
    const Color crest{0.66f, 0.72f, 0.6f, 0.45f};
    for (int i = 0; i < 7; ++i) {
        float x = -6000 + 12000.0f * static_cast<float>(i) / 6 + random.Range(-400, 400);
        float y = SAND_LINE - random.Range(150, 520);
        float half = random.Range(240, 380), rise = random.Range(28, 45);
        const Vector2 arc[] = {
            {x - half, y}, {x - half * 0.35f, y + rise}, {x + half * 0.35f, y + rise}, {x + half, y}};
        painter.StrokePolyline(arc, 14, crest);
    }
}

PictureMesh Sea() {
    return PictureMesh::Record(SeaArt::SEA_SIZE, [](Painter& painter) {
        painter.Translate({HALF_WIDTH, HALF_HEIGHT});
        WaterGradient(painter);
        Caustics(painter);
        DistantKelp(painter);
        DistantReefs(painter);
        Sand(painter);
        Ripples(painter);
    });
}

// A shaft of light from the surface: brightest at its top, widening and fading to nothing below, with
// soft sides; it leans a little so a row of them reads as sunlight at an angle.
PictureMesh LightRay() {
    const Vector2 size = SeaArt::LIGHT_RAY_SIZE;
    return PictureMesh::Record(size, [size](Painter& painter) {
        const Color light{0.86f, 1.0f, 0.95f, 1};
        const std::array<float, 5> across{0, 0.55f, 1, 0.55f, 0};  // opacity over the width
        struct Row {
            float y, left, right, alpha;
        };
        const std::array<Row, 3> rows{
            {{size.y, 0.25f, 0.58f, 0.34f}, {size.y * 0.62f, 0.16f, 0.78f, 0.17f}, {0, 0.02f, 0.98f, 0}}};
        std::vector<Vector2> positions;
        std::vector<Color> colors;
        for (const Row& row : rows)
            for (std::size_t c = 0; c < across.size(); ++c) {
                float t = static_cast<float>(c) / static_cast<float>(across.size() - 1);
                positions.push_back({size.x * (row.left + (row.right - row.left) * t), row.y});
                colors.push_back(Tone::Alpha(light, row.alpha * across[c]));
            }
        ArtShapes::Grid(painter, positions, colors, across.size());
    });
}

}  // namespace

void SeaArt::Register() {
    ArtSprite::Add(SEA, SEA_SIZE, Sea().Drawing());
    ArtSprite::Add(LIGHT_RAY, LIGHT_RAY_SIZE, LightRay().Drawing(), {0.5f, 1});
    const std::array<PictureMesh, DECOR_COUNT> decor{DecorArt::CoralFan(), DecorArt::KelpCluster(),
                                                     DecorArt::AnemoneRock(), DecorArt::ShellBed()};
    for (int i = 0; i < DECOR_COUNT; ++i)
        ArtSprite::Add(DECOR_PREFIX + std::to_string(i + 1), decor[static_cast<std::size_t>(i)].size(),
                       decor[static_cast<std::size_t>(i)].Drawing());
}

}  // namespace game
