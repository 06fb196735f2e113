/*
 * Rasterises glyphs the first time they are asked for and packs them into one coverage bitmap
 * shared with a small white block. Find looks in the glyph map first; on a miss Rasterise places
 * the glyph, draws it and widens the range of dirty rows, which TakeDirtyRows hands out for
 * upload. When the packer runs out of room, ResetAtlas empties map, bitmap and packer together, so
 * glyph pointers and texture coordinates obtained before that no longer hold.
 */
#include "backends/web/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace backends::web {

namespace {

// Space between glyphs in the atlas so smooth scaling never bleeds a neighbour in.
constexpr int PADDING = 2;
// The white block's side; glyphs start to its right.
constexpr int WHITE_BLOCK = 2;

// The code point fills the low 32 bits, the rung the 8 above, and the font the rest: font 1, rung
// 3, 'A' gives 0x10300000041.
std::uint64_t Key(int font, int rung, char32_t codePoint) {
    return (static_cast<std::uint64_t>(font) << 40) | (static_cast<std::uint64_t>(rung) << 32) | codePoint;
}

std::vector<unsigned char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Load must have sized the bytes to a stbtt_fontinfo first.
stbtt_fontinfo& InfoOf(std::vector<unsigned char>& bytes) {
    return *reinterpret_cast<stbtt_fontinfo*>(bytes.data());
}

}  // namespace

GlyphAtlas::GlyphAtlas()
    : atlas(static_cast<std::size_t>(ATLAS_SIZE) * ATLAS_SIZE, 0), packer(ATLAS_SIZE, PADDING) {
    // Either face stands in for the other when its file is missing.
    if (!Load(faces[0], REGULAR_PATH)) Load(faces[0], BOLD_PATH);
    if (!Load(faces[1], BOLD_PATH)) Load(faces[1], REGULAR_PATH);
    ResetAtlas();
    if (!hasFont())
        std::fprintf(stderr, "text: %s is missing from the page; text is not drawn\n", REGULAR_PATH);
}

bool GlyphAtlas::Load(Face& face, const char* path) {
    // The font info keeps pointing into these bytes, so they must not move or change while the
    // face is in use.
    face.data = ReadFile(path);
    face.info.resize(sizeof(stbtt_fontinfo));
    face.ready = !face.data.empty() && stbtt_InitFont(&InfoOf(face.info), face.data.data(),
                                                      stbtt_GetFontOffsetForIndex(face.data.data(), 0)) != 0;
    return face.ready;
}

GlyphAtlas::~GlyphAtlas() = default;

// Relies on the ladder ascending: 30 pixels picks rung 7 (32 pixels). Anything above 160 gets the
// last rung and has to be scaled up.
int GlyphAtlas::RungFor(float pixelHeight) const {
    for (std::size_t i = 0; i < LADDER.size(); ++i)
        if (static_cast<float>(LADDER[i]) >= pixelHeight) return static_cast<int>(i);
    return static_cast<int>(LADDER.size()) - 1;
}

int GlyphAtlas::LineHeight(int rung) {
    if (rung < 0 || rung >= static_cast<int>(LADDER.size())) return 0;
    return LADDER[static_cast<std::size_t>(rung)];
}

// The pointer survives later inserts, since the map does not move its elements, but not an atlas
// reset, which a later Find of a new glyph can trigger.
const GlyphAtlas::Glyph* GlyphAtlas::Find(int font, int rung, char32_t codePoint) {
    font = font == 1 ? 1 : 0;
    Face& face = faces[static_cast<std::size_t>(font)];
    if (!face.ready || LineHeight(rung) == 0) return nullptr;
    auto found = glyphs.find(Key(font, rung, codePoint));
    if (found != glyphs.end()) return &found->second;
    // A missing character is looked up again as '?'. If '?' itself is missing, null ends the
    // recursion.
    if (stbtt_FindGlyphIndex(&InfoOf(face.info), static_cast<int>(codePoint)) == 0)
        return codePoint == U'?' ? nullptr : Find(font, rung, U'?');
    Glyph glyph;
    if (!Rasterise(face, rung, codePoint, glyph)) return nullptr;
    // Inserted only after Rasterise, which may have emptied the map to make room.
    return &glyphs.emplace(Key(font, rung, codePoint), glyph).first->second;
}

bool GlyphAtlas::Rasterise(Face& face, int rung, char32_t codePoint, Glyph& out) {
    const stbtt_fontinfo& info = InfoOf(face.info);
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(LineHeight(rung)));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    int advance = 0, bearing = 0;
    const int cp = static_cast<int>(codePoint);
    stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
    out.advance = static_cast<float>(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return true;  // a blank (space): advance only
    const int width = x1 - x0, height = y1 - y0;
    int x = 0, y = 0;
    if (!packer.Place(width, height, x, y)) {
        // The atlas is full: start afresh (rare; the glyphs in use come back as they are drawn).
        ResetAtlas();
        // Failing on a fresh atlas means the glyph cannot fit at all; nothing is cached for it.
        if (!packer.Place(width, height, x, y)) return false;
    }
    stbtt_MakeCodepointBitmap(&info,
                              &atlas[static_cast<std::size_t>(y) * ATLAS_SIZE + static_cast<std::size_t>(x)],
                              width, height, ATLAS_SIZE, scale, scale, cp);
    // Equal bounds mean no dirty rows, so y replaces the old start instead of being compared with
    // it. From 0, 0 a glyph at row 100, 20 high, gives [100, 120); one at row 40 then gives [40,
    // 120).
    dirtyFirst = dirtyFirst == dirtyEnd ? y : std::min(dirtyFirst, y);
    dirtyEnd = std::max(dirtyEnd, y + height);
    const auto size = static_cast<float>(ATLAS_SIZE);
    out.u0 = static_cast<float>(x) / size;
    out.v0 = static_cast<float>(y) / size;
    out.u1 = static_cast<float>(x + width) / size;
    out.v1 = static_cast<float>(y + height) / size;
    out.width = width;
    out.height = height;
    out.offsetX = x0;
    // y0 counts from the baseline and is negative above it; adding the ascent measures from the
    // line's top. An ascent of 30 with y0 at -22 gives 8.
    out.offsetY = static_cast<int>(std::lround(static_cast<float>(ascent) * scale)) + y0;
    return true;
}

void GlyphAtlas::ResetAtlas() {
    glyphs.clear();
    std::fill(atlas.begin(), atlas.end(), 0);
    for (int y = 0; y < WHITE_BLOCK; ++y)
        for (int x = 0; x < WHITE_BLOCK; ++x) atlas[static_cast<std::size_t>(y * ATLAS_SIZE + x)] = 255;
    packer.Reset();
    int x = 0, y = 0;
    // Must be the first placement after the reset, to match the texels written above. WHITE_U and
    // WHITE_V point at the middle of this 2x2 block, so smooth sampling there reads only full
    // coverage.
    packer.Place(WHITE_BLOCK, WHITE_BLOCK, x, y);  // the white block's corner, (0, 0)
    // The whole atlas is dirty, so the uploaded copy loses the old glyphs too.
    dirtyFirst = 0;
    dirtyEnd = ATLAS_SIZE;
}

// Taking the range also clears it, so a second caller would miss those rows.
void GlyphAtlas::TakeDirtyRows(int& first, int& end) {
    first = dirtyFirst;
    end = dirtyEnd;
    dirtyFirst = dirtyEnd = 0;
}

}  // namespace backends::web
