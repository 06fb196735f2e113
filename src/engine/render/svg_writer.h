#pragma once

#include <string>

#include "engine/render/draw_list.h"

namespace engine {

// Writes a DrawList's triangles as an SVG picture `width` x `height` pixels, mapped as a renderer maps
// them (viewport y up, pixels y down), passes and commands in drawing order. A triangle of one colour is a
// filled polygon; a shaded one a polygon with a linear gradient across it (exact for the game's one-way
// gradients). Clip rectangles become clip paths. Text runs and textured meshes have no vector form here
// and are left out.
class SvgWriter {
public:
    static std::string Write(const DrawList& list, int width, int height);
};

}  // namespace engine
