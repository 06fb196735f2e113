#pragma once

#include "engine/math/color.h"

namespace engine {
class JsonReader;
}

namespace game {

// The look of one sword type, as its content row describes it: blade kind, guard, palette and relative
// length (1 = a reference blade). Each of the three levels of a sword grows from this row.
struct SwordLook {
    enum class Blade { Straight, Needle, Serrated, Trident, Curved, Broad, Wavy, Crystal };
    // The guard between grip and blade: a plain cross bar, a round plate, a scallop shell, swept fins or
    // a pair of crab claws.
    enum class Guard { Bar, Disc, Shell, Fins, Claws };

    Blade blade = Blade::Straight;
    Guard guard = Guard::Bar;
    engine::Color colorBlade{0.75f, 0.78f, 0.82f, 1};
    engine::Color colorEdge{1, 1, 1, 1};
    engine::Color colorHilt{0.45f, 0.3f, 0.2f, 1};
    float length = 1;

    // The row's "look" object ("guard" may be left out: a bar); throws engine::ContentError naming the
    // field on a missing or bad value.
    static SwordLook FromJson(const engine::JsonReader& look);
    // A plain steel blade, used for a sword whose row is missing or damaged.
    static SwordLook Plain() { return {}; }
    // Blade width relative to a straight blade (needles are thin, tridents and broad blades wide).
    float WidthFactor() const;
};

}  // namespace game
