/*
 * The placing arithmetic behind TextLayout::Place, which takes the first line's top once, a left
 * end for each line and a quad for each glyph that shows. Nothing here wraps or shrinks text, so
 * lines too big for the box run past it.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

namespace engine {

float TextLayout::FirstLineTop(const TextRun& run, std::string_view text) {
    // One more line than newlines, so a trailing '\n' adds an empty line that shifts centred text
    // up.
    const auto lines = static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
    const float total = lines * run.size;
    const Rect& box = run.box;
    switch (run.vertical) {
        case TextRun::Vertical::Top:
            return box.y + box.height;
        case TextRun::Vertical::Bottom:
            return box.y + total;
        case TextRun::Vertical::Middle:
            break;
    }
    // Two lines of 36 in a box from 0 to 100 start at 50 + 36 = 86.
    return box.y + box.height / 2 + total / 2;
}

float TextLayout::LineLeft(const TextRun& run, float width) {
    const Rect& box = run.box;
    switch (run.alignment) {
        case TextAlignment::Left:
            return box.x;
        case TextAlignment::Right:
            return box.x + box.width - width;
        case TextAlignment::Center:
            break;
    }
    return box.x + (box.width - width) / 2;
}

GlyphQuad TextLayout::QuadOf(const AtlasGlyph& glyph, float penX, float lineTop, float runPerPixel) {
    GlyphQuad quad;
    quad.left = penX + static_cast<float>(glyph.offsetX) * runPerPixel;
    quad.right = quad.left + static_cast<float>(glyph.width) * runPerPixel;
    // Offsets count down from the line's top while run space grows upward, hence the subtraction.
    quad.top = lineTop - static_cast<float>(glyph.offsetY) * runPerPixel;
    quad.bottom = quad.top - static_cast<float>(glyph.height) * runPerPixel;
    quad.u0 = glyph.u0;
    quad.v0 = glyph.v0;
    quad.u1 = glyph.u1;
    quad.v1 = glyph.v1;
    return quad;
}

}  // namespace engine
