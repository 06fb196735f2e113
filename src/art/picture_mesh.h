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

// A picture recorded once with a Painter and replayed as one mesh: its curves, ear clipping and strokes
// are worked out at registration, so drawing it each frame only transforms and tints its vertices.
class PictureMesh {
public:
    // Records what `draw` paints in the box (0, 0)-(size). Curves left at 0 segments get the count a
    // picture about `pixels` screen pixels across needs.
    static PictureMesh Record(engine::Vector2 size, const std::function<void(engine::Painter&)>& draw,
                              float pixels = 256);

    // Passes every vertex colour through `change` (a picture drawn true, then toned as a whole).
    void MapColors(const std::function<engine::Color(engine::Color)>& change);

    // Paints the picture stretched from its recorded box onto the box (0, 0)-(box) of the painter's space.
    void Paint(engine::Painter& painter, engine::Vector2 box) const;
    // A sprite drawing that paints this picture into the sprite's box (the mesh is shared, not copied).
    engine::SpriteArt::Drawing Drawing() const;

    engine::Vector2 size() const { return box; }
    std::size_t triangleCount() const { return indices.size() / 3; }

private:
    engine::Vector2 box{1, 1};
    std::vector<engine::Vector2> positions;
    std::vector<engine::Color> colors;
    std::vector<std::uint32_t> indices;
};

}  // namespace game
