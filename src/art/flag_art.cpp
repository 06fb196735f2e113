/*
 * Draws flags as vector art and registers a sprite for each region's design. Register reads the
 * designs from Flag.json, records each one through Draw and adds the result, with the default flag
 * last. Draw works from back to front: the layout's field, the emblems over it, the cloth shading,
 * then the outline. The origin is the bottom hoist corner with y upwards, and sizes follow the
 * box, so a design can be drawn in a box of another size. Content errors are caught and reported
 * on stderr, and the default flag or a built-in neutral design fills in where it can.
 */
#include "art/flag_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "art/art_shapes.h"
#include "art/art_sprite.h"
#include "art/picture_mesh.h"
#include "art/tone.h"
#include "engine/math/mathf.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"

namespace game {

using namespace engine;

namespace {

using Layout = FlagDesign::Layout;
using Shape = FlagDesign::Shape;

constexpr Color OUTLINE{0.07f, 0.08f, 0.1f, 0.85f};
constexpr float OUTLINE_WIDTH = 1.6f;  // flag units (a flag is 60 high)

// Goes round counter-clockwise from the bottom hoist corner, in the form the convex clip takes.
std::vector<Vector2> Corners(const Rect& r) {
    return {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
}

// Equal stripes over `area`: top to bottom, or hoist to fly when `vertical`.
void Stripes(Painter& painter, const Rect& area, std::span<const Color> colors, bool vertical) {
    const float n = static_cast<float>(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        float k = static_cast<float>(i);
        // With y upwards the first colour needs the highest rectangle, hence 1 - (k + 1) / n.
        // Three colours on a 60 high area give y = 40, 20 and 0, each stripe 20 high. Vertical
        // stripes simply advance from area.x.
        Rect stripe =
            vertical ? Rect{area.x + area.width * k / n, area.y, area.width / n, area.height}
                     : Rect{area.x, area.y + area.height * (1 - (k + 1) / n), area.width, area.height / n};
        painter.FillRect(stripe, colors[i]);
    }
}

// A bar `width` wide across `area` through `at`, upright or lying.
void Bar(Painter& painter, const Rect& area, float at, float width, bool upright, Color color) {
    // `at` is the bar's centre line, an x when upright and a y when lying. A 20 wide bar at 30
    // covers 20 to 40.
    painter.FillRect(upright ? Rect{at - width / 2, area.y, width, area.height}
                             : Rect{area.x, at - width / 2, area.width, width},
                     color);
}

// The crosses-and-saltire design: [field, saltire, upright cross, inner cross, inner saltire], any tail
// missing, cut to `area`.
void Saltires(Painter& painter, const Rect& area, std::span<const Color> colors,
              std::span<const Vector2> clip) {
    const float h = area.height;
    const Vector2 lo = area.min(), hi = area.max();
    painter.FillRect(area, colors[0]);
    // The diagonals are stroked from corner to corner and their thick ends overrun the area, so
    // the clip is narrowed to it first. This matters most for the Ensign layout, whose area is
    // just a quarter of the flag.
    painter.SetConvexClip(Corners(area));
    auto saltire = [&](float width, Color color) {
        painter.StrokeLine(lo, hi, width, color);
        painter.StrokeLine({lo.x, hi.y}, {hi.x, lo.y}, width, color);
    };
    if (colors.size() > 1) saltire(h * 0.2f, colors[1]);
    // The inner saltire is last in the list but is painted before the crosses, which have to cover
    // it in the middle. On a 60 high area the saltires are 12 and about 4 wide, the crosses 20 and
    // 12.
    if (colors.size() > 4) saltire(h * 0.067f, colors[4]);
    const Vector2 c = area.center();
    if (colors.size() > 2) {
        Bar(painter, area, c.x, h / 3, true, colors[2]);
        Bar(painter, area, c.y, h / 3, false, colors[2]);
    }
    if (colors.size() > 3) {
        Bar(painter, area, c.x, h / 5, true, colors[3]);
        Bar(painter, area, c.y, h / 5, false, colors[3]);
    }
    // Puts the caller's clip back, so that emblems drawn later are cut to the whole flag again and
    // not to `area`.
    painter.SetConvexClip(clip);
}

// Colours are read by position: Canton and Triangle take the last one for their own shape and the
// rest as stripes, while the other layouts start from colors[0]. Nordic, Circle, Rhombus and
// Ensign use a second colour unconditionally, so a design must bring at least two for them. `clip`
// is the flag's outline, passed along for Saltires to restore.
void Field(Painter& painter, Vector2 box, const FlagDesign& d, std::span<const Vector2> clip) {
    const Rect flag{0, 0, box.x, box.y};
    const std::span<const Color> colors = d.colors;
    const float h = box.y;
    switch (d.layout) {
        case Layout::Plain:
            painter.FillRect(flag, colors[0]);
            break;
        case Layout::Horizontal:
        case Layout::Vertical:
            Stripes(painter, flag, colors, d.layout == Layout::Vertical);
            break;
        case Layout::Canton: {
            const std::span<const Color> stripes = colors.first(colors.size() - 1);
            Stripes(painter, flag, stripes, false);
            // The canton reaches down to a stripe's edge just past the middle.
            const float n = static_cast<float>(stripes.size());
            // Rounding half the stripe count up lands on a stripe's edge: 13 stripes give 7/13 of
            // the height, 3 give 2/3. With fewer than three the canton takes the upper half.
            const float down = n >= 3 ? std::ceil(n / 2) / n : 0.5f;
            painter.FillRect({0, h * (1 - down), box.x * 0.4f, h * down}, colors.back());
            break;
        }
        case Layout::Nordic: {
            painter.FillRect(flag, colors[0]);
            const float x = box.x * 0.36f, y = h / 2;
            // A third colour lies inside the cross, so the outer bars widen to leave a rim. On a
            // 60 high flag they are 15 wide with 7.5 inside, a rim of 3.75 on each side; a
            // single-colour cross is 12 wide.
            const float outer = colors.size() > 2 ? h * 0.25f : h * 0.2f;
            Bar(painter, flag, x, outer, true, colors[1]);
            Bar(painter, flag, y, outer, false, colors[1]);
            if (colors.size() > 2) {
                Bar(painter, flag, x, h * 0.125f, true, colors[2]);
                Bar(painter, flag, y, h * 0.125f, false, colors[2]);
            }
            break;
        }
        case Layout::Diagonal:
            Saltires(painter, flag, colors, clip);
            break;
        case Layout::Triangle: {
            Stripes(painter, flag, colors.first(colors.size() - 1), false);
            // With side h the apex lies 0.866 h from the hoist, about 52 on a 60 high flag. The
            // cap at 0.6 of the width holds it back on a narrow flag.
            const float apex = std::min(h * 0.866f, box.x * 0.6f);  // an equilateral triangle from the hoist
            painter.FillTriangle({0, 0}, {apex, h / 2}, {0, h}, colors.back());
            break;
        }
        case Layout::Circle: {
            painter.FillRect(flag, colors[0]);
            const Vector2 c{box.x / 2, h / 2};
            const float r = h * 0.3f;
            if (colors.size() < 3) {
                painter.FillCircle(c, r, colors[1], 40);
                break;
            }
            // Two colours swirled into each other: halves, each with a small disc bulging into the other.
            painter.Save();
            painter.Translate(c);
            painter.Rotate(-30);
            painter.FillPolygon(ArtShapes::Arc({0, 0}, {r, r}, 0, 180, 20), colors[1]);
            painter.FillPolygon(ArtShapes::Arc({0, 0}, {r, r}, 180, 360, 20), colors[2]);
            // The discs must follow both halves, because each one covers part of the opposite
            // half. With r = 18 they have radius 9 and sit 9 to either side of the centre, so they
            // meet there and touch the rim, which bends the straight border into an S.
            painter.FillCircle({-r / 2, 0}, r / 2, colors[1], 20);
            painter.FillCircle({r / 2, 0}, r / 2, colors[2], 20);
            painter.Restore();
            break;
        }
        case Layout::Rhombus: {
            painter.FillRect(flag, colors[0]);
            const Vector2 diamond[] = {{box.x * 0.085f, h / 2},
                                       {box.x / 2, h * 0.12f},
                                       {box.x * 0.915f, h / 2},
                                       {box.x / 2, h * 0.88f}};
            painter.FillConvex(diamond, colors[1]);
            break;
        }
        case Layout::Ensign:
            painter.FillRect(flag, colors[0]);
            // The crosses fill the upper hoist quarter. Dropping the first colour makes the second
            // one that quarter's own field.
            Saltires(painter, {0, h / 2, box.x / 2, h / 2}, colors.subspan(1), clip);
            break;
    }
}

// --- Emblems, each centred on `c`, `size` high (flag units).

std::vector<Vector2> StarOutline(Vector2 c, float radius, int points) {
    // A regular star's inner radius: the tips' lines run straight through (0.382 for five points).
    float inner = points == 5 ? 0.382f
                              : std::cos(Mathf::PI * 2 / static_cast<float>(points)) /
                                    std::cos(Mathf::PI / static_cast<float>(points));
    // Six points give about 0.577 and pass unchanged, but four give 0 and seven about 0.69. The
    // clamp makes those 0.38 and 0.6, so a star with few points keeps a body and one with many
    // keeps visible tips.
    inner = std::clamp(inner, 0.38f, 0.6f);
    return ArtShapes::Star(c, radius, radius * inner, points, 90);
}

void StarField(Painter& painter, Vector2 c, float size, Color color) {
    const std::array<int, 4> rows{5, 4, 5, 4};
    const float width = size * 4 / 3;
    const float dx = width / 5, dy = size / static_cast<float>(rows.size());
    // Taking the smaller pitch keeps neighbours apart both ways, as a star spans at most 0.9 of
    // it. For size 30 the pitches are 8 and 7.5 and the radius is 3.375.
    const float radius = std::min(dx, dy) * 0.45f;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        float y = c.y + size / 2 - dy * (static_cast<float>(r) + 0.5f);
        for (int k = 0; k < rows[r]; ++k) {
            // Rows of four start half a pitch further in, so their stars fall between those of the
            // rows of five. At a pitch of 8 the offsets from the centre are -16, -8, 0, 8, 16 and
            // then -12, -4, 4, 12.
            float x = c.x - width / 2 + dx * (static_cast<float>(k) + (rows[r] == 5 ? 0.5f : 1.0f));
            painter.FillPolygon(StarOutline({x, y}, radius, 5), color);
        }
    }
}

void Constellation(Painter& painter, Vector2 c, float size, Color color) {
    struct Point {
        float x, y, radius;
        int tips;
    };
    // Positions and radii are fractions of the emblem's size, measured from its centre with y
    // upwards.
    const std::array<Point, 5> stars{{{0, 0.4f, 0.09f, 7},
                                      {0, -0.4f, 0.1f, 7},
                                      {-0.3f, 0.06f, 0.09f, 7},
                                      {0.27f, 0.16f, 0.08f, 7},
                                      {0.12f, -0.06f, 0.05f, 5}}};
    for (const Point& s : stars)
        painter.FillPolygon(StarOutline(c + Vector2{s.x, s.y} * size, s.radius * size, s.tips), color);
}

void Crescent(Painter& painter, Vector2 c, float size, Color color) {
    // The outer disc less an inner one nudged towards the fly: the outer arc round the hoist side between
    // the discs' crossings, then the inner arc back.
    const float R = size / 2, r = R * 0.8f, d = R * 0.3f;
    // Where the two circles cross, found by subtracting one equation from the other. With r = 0.8
    // R and d = 0.3 R this is x = 0.75 R and y about 0.66 R, so the crossings lie at about 41
    // degrees on the outer circle and 56 on the inner one.
    const float x = (d * d + R * R - r * r) / (2 * d);
    const float y = std::sqrt(std::max(R * R - x * x, 0.0f));
    const float outerFrom = Mathf::AngleOf(x, y), innerFrom = Mathf::AngleOf(x - d, y);
    std::vector<Vector2> outline = ArtShapes::Arc(c, {R, R}, outerFrom, 360 - outerFrom, 24);
    std::vector<Vector2> inner = ArtShapes::Arc(c + Vector2{d, 0}, {r, r}, 360 - innerFrom, innerFrom, 20);
    // The inner arc's first and last points are the crossings that already end the outer arc, so
    // they are left out to avoid doubled corners.
    outline.insert(outline.end(), inner.begin() + 1, inner.end() - 1);
    painter.FillPolygon(outline, color);
}

void Sun(Painter& painter, Vector2 c, float size, int rays, Color color) {
    const float R = size / 2, disc = R * 0.52f;
    for (int i = 0; i < rays; ++i) {
        float degrees = 90 + 360.0f * static_cast<float>(i) / static_cast<float>(rays);
        // Half a ray's base angle, at 0.55 of half the step between rays, so gaps remain: 12 rays
        // stand 30 degrees apart and spread 8.25 to each side.
        float spread = 180.0f / static_cast<float>(rays) * 0.55f;
        float reach = i % 2 == 0 ? R : R * 0.82f;
        painter.FillTriangle(c + ArtShapes::Direction(degrees - spread) * (disc * 0.9f),
                             c + ArtShapes::Direction(degrees) * reach,
                             c + ArtShapes::Direction(degrees + spread) * (disc * 0.9f), color);
    }
    // The disc goes on last to hide the ray bases, which start inside it at 0.9 of its radius.
    painter.FillCircle(c, disc, color, 24);
}

void Leaf(Painter& painter, Vector2 c, float size, Color color) {
    // The right half of a maple leaf from its top point down to its stem, in leaf heights about its middle.
    static constexpr std::array<Vector2, 13> HALF{{{0.0f, 0.5f},
                                                   {0.07f, 0.37f},
                                                   {0.14f, 0.41f},
                                                   {0.11f, 0.16f},
                                                   {0.26f, 0.3f},
                                                   {0.29f, 0.22f},
                                                   {0.43f, 0.25f},
                                                   {0.37f, 0.1f},
                                                   {0.43f, 0.07f},
                                                   {0.25f, -0.08f},
                                                   {0.28f, -0.17f},
                                                   {0.03f, -0.13f},
                                                   {0.035f, -0.5f}}};
    std::vector<Vector2> outline;
    for (Vector2 p : HALF) outline.push_back(c + p * size);
    // Mirrors the half from the stem back up to the top. It stops before index 0, since that point
    // lies on the axis and would otherwise appear twice; the outline has 13 + 12 = 25 points.
    for (std::size_t i = HALF.size() - 1; i > 0; --i)
        outline.push_back(c + Vector2{-HALF[i].x, HALF[i].y} * size);
    painter.FillPolygon(outline, color);
}

void Wheel(Painter& painter, Vector2 c, float size, Color color) {
    const float R = size / 2;
    painter.StrokeEllipse(c, {R * 0.9f, R * 0.9f}, R * 0.16f, color, 28);
    for (int i = 0; i < 12; ++i) {
        // Each line is a full diameter, so twelve of them, 15 degrees apart over half a turn, make
        // 24 spokes.
        float radians = Mathf::PI * static_cast<float>(i) / 12;
        Vector2 d{std::cos(radians), std::sin(radians)};
        painter.StrokeLine(c - d * (R * 0.85f), c + d * (R * 0.85f), R * 0.06f, color);
    }
    painter.FillCircle(c, R * 0.18f, color, 12);
}

void Shield(Painter& painter, Vector2 c, float size, Color color) {
    const std::vector<Vector2> outline{c + Vector2{-0.38f, 0.5f} * size,  c + Vector2{0.38f, 0.5f} * size,
                                       c + Vector2{0.38f, -0.08f} * size, c + Vector2{0.26f, -0.34f} * size,
                                       c + Vector2{0, -0.5f} * size,      c + Vector2{-0.26f, -0.34f} * size,
                                       c + Vector2{-0.38f, -0.08f} * size};
    painter.FillPolygon(outline, color);
    painter.StrokePolyline(outline, size * 0.05f, Tone::Shade(color, 0.55f), true);
    // A band of gold across its head.
    painter.FillRect({c.x - size * 0.3f, c.y + size * 0.3f, size * 0.6f, size * 0.1f},
                     Color{0.95f, 0.75f, 0.2f, 1});
}

void Trigrams(Painter& painter, Vector2 c, float size, Color color) {
    // At the four diagonals: heaven (three whole bars), water, earth (three broken) and fire.
    struct Sign {
        float degrees;
        std::array<bool, 3> whole;
    };
    const std::array<Sign, 4> signs{{{135, {true, true, true}},
                                     {45, {false, true, false}},
                                     {-45, {false, false, false}},
                                     {-135, {true, false, true}}}};
    const float bar = size * 0.22f, thick = size * 0.04f, gap = size * 0.065f;
    for (const Sign& sign : signs) {
        painter.Save();
        painter.Translate(c);
        // Turns the local y axis towards the sign's diagonal, so the bars can be laid out as if
        // the sign stood straight above the centre. Bar 0 is the one nearest the centre.
        painter.Rotate(sign.degrees - 90);
        for (int k = 0; k < 3; ++k) {
            float y = size * 0.4f + gap * static_cast<float>(k - 1);
            if (sign.whole[static_cast<std::size_t>(k)]) {
                painter.FillRect({-bar / 2, y - thick / 2, bar, thick}, color);
            } else {
                // Two pieces of 0.43 of the bar leave a gap of 0.14 in the middle, from -0.07 to
                // 0.07, and keep the full length of a whole bar.
                painter.FillRect({-bar / 2, y - thick / 2, bar * 0.43f, thick}, color);
                painter.FillRect({bar * 0.07f, y - thick / 2, bar * 0.43f, thick}, color);
            }
        }
        painter.Restore();
    }
}

void Emblem(Painter& painter, Vector2 box, const FlagDesign::Emblem& e) {
    // A design measures the centre as fractions of the box from the top, so y is turned over here:
    // (0.5, 0.25) on a 90 by 60 box becomes (45, 45). The size is a fraction of the height alone,
    // which keeps emblems undistorted on any width.
    const Vector2 c{box.x * e.centre.x, box.y * (1 - e.centre.y)};
    const float size = e.size * box.y;
    switch (e.shape) {
        case Shape::Star:
            // A count of zero or less means unset and falls back to five, or to twelve for the
            // sun; both shapes divide by the count.
            painter.FillPolygon(StarOutline(c, size / 2, e.points > 0 ? e.points : 5), e.color);
            break;
        case Shape::Stars:
            StarField(painter, c, size, e.color);
            break;
        case Shape::Constellation:
            Constellation(painter, c, size, e.color);
            break;
        case Shape::Circle:
            painter.FillCircle(c, size / 2, e.color, 32);
            break;
        case Shape::Cross:
            painter.FillRect({c.x - size * 0.15f, c.y - size / 2, size * 0.3f, size}, e.color);
            painter.FillRect({c.x - size / 2, c.y - size * 0.15f, size, size * 0.3f}, e.color);
            break;
        case Shape::Crescent:
            Crescent(painter, c, size, e.color);
            break;
        case Shape::Sun:
            Sun(painter, c, size, e.points > 0 ? e.points : 12, e.color);
            break;
        case Shape::Leaf:
            Leaf(painter, c, size, e.color);
            break;
        case Shape::Wheel:
            Wheel(painter, c, size, e.color);
            break;
        case Shape::Shield:
            Shield(painter, c, size, e.color);
            break;
        case Shape::Trigrams:
            Trigrams(painter, c, size, e.color);
            break;
    }
}

// Cloth: soft folds across the flag, light and shade in turn, a little darker towards the bottom.
void Cloth(Painter& painter, Vector2 box) {
    const std::array<float, 7> folds{0, 0.12f, -0.1f, 0.1f, -0.12f, 0.08f, -0.06f};
    std::vector<Vector2> points;
    std::vector<Color> colors;
    for (int row = 0; row < 2; ++row)
        for (std::size_t i = 0; i < folds.size(); ++i) {
            points.push_back({box.x * static_cast<float>(i) / (folds.size() - 1), row == 0 ? 0.0f : box.y});
            // The sign picks the overlay and the amount becomes its alpha: white for light, near
            // black for shade. The fold of -0.1 gives shade of 0.15 at the bottom, which is row 0,
            // and 0.06 at the top.
            float f = folds[i] + (row == 0 ? -0.05f : 0.04f);
            colors.push_back(f >= 0 ? Color{1, 1, 1, f} : Color{0, 0, 0.05f, -f});
        }
    ArtShapes::Grid(painter, points, colors, folds.size());
}

// The region a row names, when it names one.
std::optional<std::string> RegionOf(const JsonReader& row) {
    // Checks the type before reading, so a region that is not a string yields nothing instead of
    // throwing, and DefaultDesign can call this outside its try.
    if (!row.Has("region") || !row.json().at("region").is_string()) return std::nullopt;
    return row.json().at("region").get<std::string>();
}

// The default flag's design: its row's when that reads, else the built-in neutral one.
FlagDesign DefaultDesign(const std::vector<JsonReader>& rows) {
    for (const JsonReader& row : rows) {
        if (RegionOf(row) != FlagArt::DEFAULT_FLAG) continue;
        try {
            return FlagDesign::FromJson(row);
        } catch (const ContentError& e) {
            std::fprintf(stderr, "%s; the default flag is the neutral one\n", e.what());
        }
        // Stops at the first default row even if it was damaged, so a later duplicate is not
        // tried.
        break;
    }
    return FlagDesign::Neutral();
}

// Every region's design from Flag.json; a damaged design is reported and drawn as the default flag.
struct Designs {
    // The design for the default flag, kept apart from `regions` and copied into it for each
    // damaged row.
    FlagDesign fallback = FlagDesign::Neutral();
    std::vector<FlagDesign> regions;
};

Designs ReadDesigns() {
    Designs designs;
    nlohmann::json json;
    std::vector<JsonReader> rows;
    try {
        json = Resources::LoadJson("Flag");
        rows = JsonReader("Flag.json", json).Array("flags");
    } catch (const ContentError& e) {
        std::fprintf(stderr, "%s; every region shows the default flag\n", e.what());
        return designs;
    }
    // Must come before the loop, which copies this design for rows that cannot be read.
    designs.fallback = DefaultDesign(rows);
    // Starting with the default flag's name makes the loop pass over its row, which DefaultDesign
    // has already dealt with.
    std::set<std::string> seen{FlagArt::DEFAULT_FLAG};
    for (const JsonReader& row : rows) {
        std::string region;
        try {
            region = row.String("region");
        } catch (const ContentError& e) {
            std::fprintf(stderr, "%s; row skipped\n", e.what());
            continue;
        }
        // The region is claimed before its design is read, so a damaged first row still wins over
        // a good second one and shows the default flag.
        if (!seen.insert(region).second) {
            if (region != FlagArt::DEFAULT_FLAG)
                std::fprintf(stderr, "Flag.json: a second design for %s; the first is kept\n",
                             region.c_str());
            continue;
        }
        try {
            designs.regions.push_back(FlagDesign::FromJson(row));
        } catch (const ContentError& e) {
            std::fprintf(stderr, "%s; %s shows the default flag\n", e.what(), region.c_str());
            designs.regions.push_back(designs.fallback);
            // The copy needs the row's own region, because Register uses that field as the
            // sprite's name.
            designs.regions.back().region = region;
        }
    }
    return designs;
}

SpriteArt::Drawing FlagDrawing(const FlagDesign& design) {
    return PictureMesh::Record(FlagArt::SIZE, [&](Painter& p) { FlagArt::Draw(p, FlagArt::SIZE, design); })
        .Drawing();
}

}  // namespace

void FlagArt::Draw(Painter& painter, Vector2 box, const FlagDesign& design) {
    // A design without colours draws nothing at all, not even cloth or outline; the layouts below
    // count on at least one colour.
    if (design.colors.empty()) return;
    const std::vector<Vector2> flag = Corners({0, 0, box.x, box.y});
    // Holds for the field and the emblems, so that shapes reaching past the edge are cut off
    // there.
    painter.SetConvexClip(flag);
    Field(painter, box, design, flag);
    for (const FlagDesign::Emblem& e : design.emblems) Emblem(painter, box, e);
    painter.ClearConvexClip();
    Cloth(painter, box);
    // The width scales with the height, 1.6 at 60 and 0.8 at 30. Insetting the rectangle by half
    // of it keeps the whole stroke inside the box.
    const float w = OUTLINE_WIDTH * box.y / SIZE.y;
    painter.StrokeRect({w / 2, w / 2, box.x - w, box.y - w}, w, OUTLINE);
}

void FlagArt::Register() {
    Designs designs = ReadDesigns();
    for (const FlagDesign& design : designs.regions)
        ArtSprite::Add(design.region, SIZE, FlagDrawing(design), {0.5f, 0.5f}, FOLDER);
    // Added outside the loop, so the default flag exists even when Flag.json could not be read and
    // there are no regions.
    ArtSprite::Add(DEFAULT_FLAG, SIZE, FlagDrawing(designs.fallback));
}

}  // namespace game
