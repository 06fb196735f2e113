/*
 * Turns one row of flag content into a checked FlagDesign, or stops at the first bad field. The
 * layout is looked up before the colours because its table entry carries the colour limits, and
 * the emblems come last, through ReadEmblem. Errors are raised on the reader that holds the field,
 * and the code relies on Fail not returning.
 */
#include "art/flag_design.h"

#include <array>
#include <optional>

#include "art/art_color.h"
#include "art/content_kind.h"
#include "engine/resources/json_reader.h"

namespace game {

using namespace engine;

namespace {

using Layout = FlagDesign::Layout;
using Shape = FlagDesign::Shape;

struct LayoutKind {
    const char* name;
    Layout layout;
    std::size_t minColors, maxColors;
};

constexpr std::size_t MANY = 16;
// The numbers are the fewest and most colours accepted. An ensign takes one more than a diagonal
// at both ends, 3 to 6 against 2 to 5, because its field colour precedes a whole diagonal design.
constexpr std::array<LayoutKind, 10> LAYOUTS{{
    {"plain", Layout::Plain, 1, 1},
    {"horizontal", Layout::Horizontal, 1, MANY},
    {"vertical", Layout::Vertical, 1, MANY},
    {"canton", Layout::Canton, 2, MANY},
    {"nordic", Layout::Nordic, 2, 3},
    {"diagonal", Layout::Diagonal, 2, 5},
    {"triangle", Layout::Triangle, 2, MANY},
    {"circle", Layout::Circle, 2, 3},
    {"rhombus", Layout::Rhombus, 2, 2},
    {"ensign", Layout::Ensign, 3, 6},
}};

constexpr std::array<ContentKind::Named<Shape>, 11> SHAPES{{
    {"star", Shape::Star},
    {"stars", Shape::Stars},
    {"constellation", Shape::Constellation},
    {"circle", Shape::Circle},
    {"cross", Shape::Cross},
    {"crescent", Shape::Crescent},
    {"sun", Shape::Sun},
    {"leaf", Shape::Leaf},
    {"wheel", Shape::Wheel},
    {"shield", Shape::Shield},
    {"trigrams", Shape::Trigrams},
}};

// The number under `key`, which must lie in lo .. hi (`range` says so in the message).
float ReadInRange(const JsonReader& row, const std::string& key, float lo, float hi, const char* range) {
    float v = row.Float(key);
    // The test is negated so that NaN, which fails both comparisons, is rejected too.
    if (!(v >= lo && v <= hi)) row.Fail(key, std::string("expected ") + range);
    return v;
}

FlagDesign::Emblem ReadEmblem(const JsonReader& e) {
    FlagDesign::Emblem emblem;
    emblem.shape = ContentKind::Find(e, "shape", SHAPES, "shape").kind;
    emblem.color = ArtColor::Read(e, "color");
    emblem.centre = {ReadInRange(e, "x", 0, 1, "0 .. 1"), ReadInRange(e, "y", 0, 1, "0 .. 1")};
    emblem.size = ReadInRange(e, "size", 0.01f, 1.5f, "0.01 .. 1.5");
    // A missing count stays 0, whereas a written 0 is refused like any other number outside 4 to
    // 16.
    if (e.Has("points")) {
        emblem.points = e.Int("points");
        if (emblem.points < 4 || emblem.points > 16) e.Fail("points", "expected 4 .. 16");
    }
    return emblem;
}

}  // namespace

FlagDesign FlagDesign::FromJson(const JsonReader& row) {
    FlagDesign design;
    design.region = row.String("region");
    if (design.region.empty()) row.Fail("region", "expected a region's name");
    const LayoutKind& kind = ContentKind::Find(row, "layout", LAYOUTS, "layout");
    design.layout = kind.layout;
    std::vector<JsonReader> colors = row.Array("colors");
    // Both limits are inclusive: "rhombus" with three colours reports "takes 2 colours, got 3",
    // and "nordic" with four reports "takes 2 to 3 colours, got 4".
    if (colors.size() < kind.minColors || colors.size() > kind.maxColors)
        row.Fail("colors",
                 "the \"" + std::string(kind.name) + "\" layout takes " + std::to_string(kind.minColors) +
                     (kind.maxColors > kind.minColors ? " to " + std::to_string(kind.maxColors) : "") +
                     " colours, got " + std::to_string(colors.size()));
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // The raw value is tested for being a string first, so a number or null gets the same
        // message as a malformed colour, with its index, as in "colors[2]".
        const nlohmann::json& text = colors[i].json();
        std::optional<Color> color =
            text.is_string() ? ArtColor::FromHex(text.get<std::string>()) : std::nullopt;
        if (!color) row.Fail("colors[" + std::to_string(i) + "]", "expected a colour such as \"#2E7FD0\"");
        design.colors.push_back(*color);
    }
    // Has comes first because at() throws on a missing key. An absent or null emblem and an empty
    // array all leave the list empty.
    if (row.Has("emblem") && !row.json().at("emblem").is_null()) {
        if (row.json().at("emblem").is_array())
            for (const JsonReader& e : row.Array("emblem")) design.emblems.push_back(ReadEmblem(e));
        else
            design.emblems.push_back(ReadEmblem(row.Object("emblem")));
    }
    return design;
}

// The region stays empty here, which FromJson refuses in a row.
FlagDesign FlagDesign::Neutral() {
    FlagDesign design;
    design.layout = Layout::Horizontal;
    design.colors = {{0.29f, 0.38f, 0.47f, 1}, {0.56f, 0.64f, 0.71f, 1}};
    design.emblems.push_back({Shape::Circle, {0.91f, 0.93f, 0.95f, 1}, {0.5f, 0.5f}, 0.3f, 0});
    return design;
}

}  // namespace game
