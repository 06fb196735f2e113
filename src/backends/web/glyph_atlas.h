#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas_glyph.h"
#include "engine/render/shelf_packer.h"

namespace backends::web {

// The game's UI font (DejaVu Sans, regular and bold, packed into the page) rasterised with stb_truetype on
// demand into one alpha atlas, at a ladder of line heights: text is drawn from the nearest rung at or above
// what the screen needs and scaled, so animated text never rasterises every frame. The atlas's pixels live
// here; the renderer uploads the rows that changed (DirtyRows). A missing font file is reported once on
// stderr; text then draws nothing.
class GlyphAtlas {
public:
    static constexpr const char* REGULAR_PATH = "/fonts/DejaVuSans.ttf";
    static constexpr const char* BOLD_PATH = "/fonts/DejaVuSans-Bold.ttf";
    static constexpr int ATLAS_SIZE = 2048;
    // A texel of full coverage (the atlas keeps a small white block in its corner), for flat triangles
    // drawn through the same texture as the text.
    static constexpr float WHITE_U = 1.0f / ATLAS_SIZE;
    static constexpr float WHITE_V = 1.0f / ATLAS_SIZE;

    using Glyph = engine::AtlasGlyph;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    bool hasFont() const { return faces[0].ready; }
    // The rung of the size ladder to use for lines `pixelHeight` pixels high, and its line height in pixels.
    int RungFor(float pixelHeight) const;
    static int LineHeight(int rung);
    // The glyph of a code point at a rung (missing characters show as '?'); null without a font.
    const Glyph* Find(int font, int rung, char32_t codePoint);

    // The atlas's pixels (one byte of coverage each, row by row from the top).
    const std::vector<std::uint8_t>& pixels() const { return atlas; }
    // The rows written since the last TakeDirtyRows, as [first, end); first == end when none.
    void TakeDirtyRows(int& first, int& end);

private:
    static constexpr std::array<int, 16> LADDER = {12, 14, 16, 18, 20, 24, 28,  32,
                                                   40, 48, 56, 64, 80, 96, 128, 160};
    struct Face {
        std::vector<unsigned char> data;  // the font file, which stb_truetype reads in place
        std::vector<unsigned char> info;  // its stbtt_fontinfo, kept opaque to this header
        bool ready = false;
    };

    // Reads a font file into `face`; false when it is missing or not a font.
    static bool Load(Face& face, const char* path);
    bool Rasterise(Face& face, int rung, char32_t codePoint, Glyph& out);
    void ResetAtlas();

    std::array<Face, 2> faces;
    std::vector<std::uint8_t> atlas;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    engine::ShelfPacker packer;
    int dirtyFirst = 0, dirtyEnd = 0;
};

}  // namespace backends::web
