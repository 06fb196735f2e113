#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_art.h"

namespace game {

// A picture recorded once and replayed as one mesh: its curves, ear clipping and strokes are worked out at
// registration, so drawing it each frame only transforms and tints its vertices. A picture is recorded with
// a Painter, or built triangle by triangle.
class PictureMesh {
public:
    // An empty picture for the box (0, 0)-(size), to be built with Point and Triangle.
    explicit PictureMesh(engine::Vector2 size);

    // Records what `draw` paints in the box (0, 0)-(size). Curves left at 0 segments get the count a
    // picture about `pixels` screen pixels across needs.
    static PictureMesh Record(engine::Vector2 size, const std::function<void(engine::Painter&)>& draw,
                              float pixels = 256);
    // Records what `draw` paints in the box (0, 0)-(size) with curves counted for `pixelsPerUnit`, keeping
    // only the triangles that cover something (clipping leaves slivers) and the vertices they use.
    static PictureMesh RecordCovering(engine::Vector2 size, float pixelsPerUnit,
                                      const std::function<void(engine::Painter&)>& draw);

    // Adds a vertex for Triangle; returns its index.
    std::uint32_t Point(engine::Vector2 position, engine::Color color);
    // Adds a triangle of points already added; one that covers nothing (where a bevel closes at a tip) is
    // left out.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // Passes every vertex colour through `change` (a picture drawn true, then toned as a whole).
    void MapColors(const std::function<engine::Color(engine::Color)>& change);

    // Paints the picture stretched from its recorded box onto the box (0, 0)-(box) of the painter's space.
    void Paint(engine::Painter& painter, engine::Vector2 box) const;
    // A sprite drawing that paints this picture into the sprite's box (the mesh is shared, not copied).
    engine::SpriteArt::Drawing Drawing() const;

    engine::Vector2 size() const { return box; }

private:
    engine::Vector2 box;
    std::vector<engine::Vector2> positions;
    std::vector<engine::Color> colors;
    std::vector<std::uint32_t> indices;
};

}  // namespace game
