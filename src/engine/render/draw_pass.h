#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/matrix2d.h"
#include "engine/math/rect.h"
#include "engine/render/draw_command.h"
#include "engine/render/draw_vertex.h"
#include "engine/render/text_run.h"

namespace engine {

// What one pass of a frame draws: triangles, text runs and clip rectangles in the pass's own space
// (world units for the world pass, canvas units from the canvas's lower-left corner for the UI pass),
// and the matrix that takes that space to the viewport: (0, 0) the screen's lower-left corner, (1, 1) its
// upper-right. The buffers keep their capacity from frame to frame.
struct DrawPass {
    // Off when there is nothing to draw this pass through (no camera).
    bool enabled = false;
    Matrix2D viewProjection;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;
    std::vector<TextRun> texts;
    std::string textBytes;
    // Axis-aligned rectangles in the pass's space.
    std::vector<Rect> clips;

    std::string_view TextOf(const TextRun& run) const {
        return std::string_view(textBytes).substr(run.textOffset, run.textLength);
    }
    std::size_t triangleCount() const { return indices.size() / 3; }
    // Empties the pass (keeping its buffers' capacity) and switches it off.
    void Clear() {
        enabled = false;
        viewProjection = {};
        vertices.clear();
        indices.clear();
        commands.clear();
        texts.clear();
        textBytes.clear();
        clips.clear();
    }
};

}  // namespace engine
