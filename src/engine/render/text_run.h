#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/matrix2d.h"
#include "engine/math/rect.h"
#include "engine/render/text_alignment.h"

namespace engine {

// A piece of text in a draw list, laid out by the backend (which knows the font's metrics). The lines
// (separated by '\n') sit inside `box`, given in the run's own space: horizontally by `alignment`,
// vertically by `vertical`. An empty box is a point: the lines then sit around it as TextMesh describes.
// `transform` takes the run's space into its pass's space, so text turns, scales and mirrors with its
// object; `size` is the height of one line in the run's space.
struct TextRun {
    enum class Vertical : std::uint8_t { Top, Middle, Bottom };
    // The game's two faces of its UI font.
    static constexpr int FONT_REGULAR = 0;
    static constexpr int FONT_BOLD = 1;

    std::uint32_t textOffset = 0;  // bytes of UTF-8 in the pass's text buffer
    std::uint32_t textLength = 0;
    Matrix2D transform;
    Rect box;
    float size = 36;
    Color color;
    TextAlignment alignment = TextAlignment::Center;
    Vertical vertical = Vertical::Middle;
    int font = FONT_REGULAR;
};

}  // namespace engine
