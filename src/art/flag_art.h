#pragma once

#include <string>

#include "art/flag_design.h"
#include "engine/math/vector.h"
#include "engine/render/painter.h"

namespace game {

// The region flags, drawn from the designs in Flag.json: one sprite per region, named by the region and
// listed in the folder "Flag", and the neutral "DefaultFlag" outside it (the model's fallback). Each flag
// has a thin outline and a soft cloth shading.
class FlagArt {
public:
    static inline const std::string FOLDER = "Flag";
    static inline const std::string DEFAULT_FLAG = "DefaultFlag";
    static constexpr engine::Vector2 SIZE{90, 60};

    // Reads Flag.json and registers every region's flag and the default one. A damaged design is reported on
    // stderr (one line, naming the field) and its region is drawn as the default flag; an unreadable file
    // leaves only the default flag. The "DefaultFlag" row, when readable, designs the default flag.
    static void Register();

    // Draws `design` into the box (0, 0)-(box).
    static void Draw(engine::Painter& painter, engine::Vector2 box, const FlagDesign& design);
};

}  // namespace game
