#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/render/text_run.h"
#include "engine/render/utf8.h"

namespace engine {

// A glyph placed by TextLayout, in the run's own space (growing upward): its left, top, right and bottom
// edges and its place in the atlas it comes from.
struct GlyphQuad {
    float left = 0, top = 0, right = 0, bottom = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// The lines of a text run laid out in its box from the glyphs of one rung of a backend's font atlas, the
// same way whichever renderer draws them. A glyph, as `find(codePoint)` returns it (null when the atlas has
// none), carries its atlas uvs (u0, v0, u1, v1), its bitmap's width and height and its offsets from the
// pen (offsetX) and from the line's top (offsetY, growing downward), and its advance, all in pixels of the
// rung; `runPerPixel` takes those pixels into run units.
class TextLayout {
public:
    TextLayout() = delete;

    // Calls `emit(GlyphQuad)` for every glyph of the run that shows (blanks only move the pen).
    template <class Find, class Emit>
    static void Place(const TextRun& run, std::string_view text, float runPerPixel, Find&& find,
                      Emit&& emit) {
        float top = FirstLineTop(run, text);
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view line = text.substr(start, end - start);
            float x = LineLeft(run, Advance(line, find) * runPerPixel);
            for (std::size_t i = 0; i < line.size();) {
                const auto* glyph = find(Utf8::Decode(line, i));
                if (!glyph) continue;
                if (glyph->width > 0) emit(QuadOf(*glyph, x, top, runPerPixel));
                x += static_cast<float>(glyph->advance) * runPerPixel;
            }
            top -= run.size;
            start = end + 1;
        }
    }

    // The pen's advance over one line, in pixels of the rung.
    template <class Find>
    static float Advance(std::string_view line, Find&& find) {
        float pixels = 0;
        for (std::size_t i = 0; i < line.size();)
            if (const auto* glyph = find(Utf8::Decode(line, i))) pixels += static_cast<float>(glyph->advance);
        return pixels;
    }

private:
    // The top of the first line: the run's lines, `size` high each, stand in the box as `vertical` says.
    static float FirstLineTop(const TextRun& run, std::string_view text);
    // The left end of a line `width` run units wide, placed in the box as `alignment` says.
    static float LineLeft(const TextRun& run, float width);

    template <class Glyph>
    static GlyphQuad QuadOf(const Glyph& glyph, float penX, float lineTop, float runPerPixel) {
        GlyphQuad quad;
        quad.left = penX + static_cast<float>(glyph.offsetX) * runPerPixel;
        quad.right = quad.left + static_cast<float>(glyph.width) * runPerPixel;
        quad.top = lineTop - static_cast<float>(glyph.offsetY) * runPerPixel;
        quad.bottom = quad.top - static_cast<float>(glyph.height) * runPerPixel;
        quad.u0 = glyph.u0;
        quad.v0 = glyph.v0;
        quad.u1 = glyph.u1;
        quad.v1 = glyph.v1;
        return quad;
    }
};

}  // namespace engine
