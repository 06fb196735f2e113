#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class JsonReader;
}

namespace game {

// One region's flag as the content (Flag.json) describes it: a layout of coloured fields and the emblems on
// top. Positions are fractions of the flag, measured from its top-left (hoist) corner; sizes are
// fractions of its height.
struct FlagDesign {
    // What `colors` mean for each layout:
    // - Plain: [field]
    // - Horizontal: equal stripes, top to bottom (a colour repeated makes a double stripe)
    // - Vertical: equal stripes, hoist to fly
    // - Canton: horizontal stripes, then the top-hoist canton
    // - Nordic: [field, cross] or [field, outer cross, inner cross], the cross towards the hoist
    // - Diagonal: [field, saltire], then optionally an upright cross, its thinner inner cross and a thin
    //   inner saltire
    // - Triangle: horizontal stripes, then a triangle from the hoist
    // - Circle: [field, disc], optionally the disc's lower colour (the two swirled into each other)
    // - Rhombus: [field, rhombus]
    // - Ensign: [field, then a Diagonal design of 2 to 5 colours in the top-hoist quarter]
    enum class Layout {
        Plain,
        Horizontal,
        Vertical,
        Canton,
        Nordic,
        Diagonal,
        Triangle,
        Circle,
        Rhombus,
        Ensign
    };
    // - Star: `points` tips (5 unless given); Stars: a field of small stars in rows, a third wider than high;
    //   Constellation: five stars in a cross; Circle: a disc; Cross: an upright cross; Crescent: opening
    //   towards the fly; Sun: a disc with `points` rays (12 unless given); Leaf: a maple leaf; Wheel: a
    //   spoked wheel; Shield: a coat-of-arms shield; Trigrams: four bar signs around the middle. `size` is
    //   the shape's height.
    enum class Shape {
        Star,
        Stars,
        Constellation,
        Circle,
        Cross,
        Crescent,
        Sun,
        Leaf,
        Wheel,
        Shield,
        Trigrams
    };

    struct Emblem {
        Shape shape = Shape::Circle;
        engine::Color color;
        engine::Vector2 centre{0.5f, 0.5f};
        float size = 0.3f;
        int points = 0;  // 0: the shape's own count
    };

    std::string region;
    Layout layout = Layout::Plain;
    std::vector<engine::Color> colors;
    std::vector<Emblem> emblems;

    // A row of Flag.json: "region", "layout", "colors" and "emblem" (null, one emblem object or an array of
    // them: "shape", "color", "x", "y", "size", optional "points"). Throws engine::ContentError naming the
    // field on an unknown layout or shape, a colour that is not "#RRGGBB", too few or too many colours for
    // the layout, or a position or size off the flag.
    static FlagDesign FromJson(const engine::JsonReader& row);
    // The neutral flag for a region without a readable design.
    static FlagDesign Neutral();
};

}  // namespace game
