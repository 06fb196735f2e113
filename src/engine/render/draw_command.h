#pragma once

#include <cstdint>

namespace engine {

// One entry of a draw pass, drawn in the order the pass is sorted into: by sorting layer, then order,
// then `sequence` (the order of emission, which follows the hierarchy). A Mesh command draws `indexCount`
// indices (whole triangles) of the pass's index buffer from `firstIndex`; a Text command draws the pass's
// text run number `text`. `clip` is the index of the pass's clip rectangle the command is cut to, or
// NO_CLIP; `texture` is a backend texture id, or NO_TEXTURE for flat-coloured triangles.
struct DrawCommand {
    enum class Kind : std::uint8_t { Mesh, Text };
    static constexpr int NO_CLIP = -1;
    static constexpr int NO_TEXTURE = 0;

    Kind kind = Kind::Mesh;
    int layer = 0;
    int order = 0;
    std::uint32_t sequence = 0;
    int clip = NO_CLIP;
    int texture = NO_TEXTURE;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t text = 0;
};

}  // namespace engine
