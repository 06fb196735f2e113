#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/render/atlas_glyph.h"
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
// same way whichever renderer draws them. `find(codePoint)` returns the rung's glyph (null when the atlas
// has none); `runPerPixel` takes the rung's pixels into run units.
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
                const AtlasGlyph* glyph = find(Utf8::Decode(line, i));
                if (!glyph) continue;
                if (glyph->width > 0) emit(QuadOf(*glyph, x, top, runPerPixel));
                x += glyph->advance * runPerPixel;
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
            if (const AtlasGlyph* glyph = find(Utf8::Decode(line, i))) pixels += glyph->advance;
        return pixels;
    }

private:
    // The top of the first line: the run's lines, `size` high each, stand in the box as `vertical` says.
    static float FirstLineTop(const TextRun& run, std::string_view text);
    // The left end of a line `width` run units wide, placed in the box as `alignment` says.
    static float LineLeft(const TextRun& run, float width);

    // Where a glyph's bitmap lies with the pen at `penX` on a line whose top is `lineTop`.
    static GlyphQuad QuadOf(const AtlasGlyph& glyph, float penX, float lineTop, float runPerPixel);
};

}  // namespace engine
