/*
 * Turns code points into rectangles of one shared texture, rasterising a glyph when it is first
 * asked for. Find looks in the map; on a miss it takes a font from FontAt, lets Rasterise upload
 * the bitmap where the packer has room, and stores the result. The map and the packer describe the
 * same texture, so they are emptied together when it fills up.
 */
#include "backends/sdl/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace backends::sdl {

namespace {

// Space between glyphs in the atlas so smooth scaling never bleeds a neighbour in.
constexpr int PADDING = 2;
// DejaVu Sans lines are about this many pixels per point; refined once a face is open.
constexpr float LINE_PER_POINT = 1.164f;

// Packs the three parts into separate bits: code point in the low 32, rung in the next 8, font
// from bit 40. Font 1, rung 2, 'A' gives 0x10200000041.
std::uint64_t Key(int font, int rung, char32_t codePoint) {
    return (static_cast<std::uint64_t>(font) << 40) | (static_cast<std::uint64_t>(rung) << 32) | codePoint;
}

}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* target) : renderer(target), packer(ATLAS_SIZE, PADDING) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "text: the font library did not start (%s); text is not drawn\n",
                     TTF_GetError());
        return;
    }
    ttfReady = true;
    const char* paths[] = {REGULAR_PATH, BOLD_PATH};
    for (std::size_t i = 0; i < fontData.size(); ++i)
        if (std::filesystem::exists(paths[i])) fontData[i].path = paths[i];
    // Either face stands in for a missing other one, so hasFont need only look at the first path.
    if (fontData[0].path.empty()) fontData[0].path = fontData[1].path;
    if (fontData[1].path.empty()) fontData[1].path = fontData[0].path;
    if (!hasFont()) {
        std::fprintf(stderr, "text: %s not found (install fonts-dejavu-core); text is not drawn\n",
                     REGULAR_PATH);
        return;
    }
    atlas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, ATLAS_SIZE,
                              ATLAS_SIZE);
    if (!atlas) {
        std::fprintf(stderr, "text: no glyph texture (%s); text is not drawn\n", SDL_GetError());
        // An empty path makes hasFont false, so FontAt gives null and nothing is rasterised
        // without a texture.
        fontData[0].path.clear();
        return;
    }
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    // Transparent to start with, so smooth scaling at a glyph's edge only ever blends in nothing. Cleared a
    // band of rows at a time: the whole atlas at once would hold 16 MB of zeros for a moment.
    constexpr int CLEAR_ROWS = 64;
    static_assert(ATLAS_SIZE % CLEAR_ROWS == 0);
    const std::vector<Uint32> clear(static_cast<std::size_t>(ATLAS_SIZE) * CLEAR_ROWS, 0);
    for (int y = 0; y < ATLAS_SIZE; y += CLEAR_ROWS) {
        const SDL_Rect band{0, y, ATLAS_SIZE, CLEAR_ROWS};
        SDL_UpdateTexture(atlas, &band, clear.data(), ATLAS_SIZE * static_cast<int>(sizeof(Uint32)));
    }
    ResetAtlas();
    // ResetAtlas counted this first set-up, which is not a refill.
    resets = 0;
}

// Fonts must be closed before TTF_Quit shuts the library down, and that runs only if TTF_Init
// succeeded.
GlyphCache::~GlyphCache() {
    for (Face& face : fontData)
        for (_TTF_Font*& f : face.sizes)
            if (f) TTF_CloseFont(f);
    if (atlas) SDL_DestroyTexture(atlas);
    if (ttfReady) TTF_Quit();
}

// Picks the first size that is large enough: 30 pixels is about 25.8 points, so rung 7 (28).
// Heights beyond the ladder get the last rung and are scaled up.
int GlyphCache::RungFor(float pixelHeight) const {
    float points = pixelHeight / LINE_PER_POINT;
    for (std::size_t i = 0; i < LADDER.size(); ++i)
        if (static_cast<float>(LADDER[i]) >= points) return static_cast<int>(i);
    return static_cast<int>(LADDER.size()) - 1;
}

_TTF_Font* GlyphCache::FontAt(int font, int rung) {
    if (!hasFont() || rung < 0 || rung >= static_cast<int>(LADDER.size())) return nullptr;
    Face& face = fontData[font == 1 ? 1 : 0];
    // A reference into the face, so a font opened below stays there for later calls and for the
    // destructor to close.
    _TTF_Font*& slot = face.sizes[static_cast<std::size_t>(rung)];
    if (!slot) {
        slot = TTF_OpenFont(face.path.c_str(), LADDER[static_cast<std::size_t>(rung)]);
        if (!slot) std::fprintf(stderr, "text: cannot open %s (%s)\n", face.path.c_str(), TTF_GetError());
    }
    return slot;
}

int GlyphCache::LineHeight(int font, int rung) {
    _TTF_Font* ttf = FontAt(font, rung);
    return ttf ? TTF_FontHeight(ttf) : 0;
}

const GlyphCache::Glyph* GlyphCache::Find(int font, int rung, char32_t codePoint) {
    // Brought to 0 or 1 before the key is built, as FontAt does, so other values share the regular
    // face's entries.
    font = font == 1 ? 1 : 0;
    auto found = glyphs.find(Key(font, rung, codePoint));
    if (found != glyphs.end()) return &found->second;
    _TTF_Font* ttf = FontAt(font, rung);
    if (!ttf) return nullptr;
    // A missing character returns the entry stored for '?'; the check for '?' itself ends the
    // recursion.
    if (!TTF_GlyphIsProvided32(ttf, codePoint)) return codePoint == U'?' ? nullptr : Find(font, rung, U'?');
    Glyph glyph;
    if (!Rasterise(ttf, codePoint, glyph)) return nullptr;
    // Stored only after Rasterise, which may have cleared the map. The pointer survives later
    // insertions but not an atlas reset, so a later Find that rasterises can end its life.
    return &glyphs.emplace(Key(font, rung, codePoint), glyph).first->second;
}

bool GlyphCache::Rasterise(_TTF_Font* ttf, char32_t codePoint, Glyph& out) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(ttf, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
    out.advance = static_cast<float>(advance);
    // Keeps only an overhang to the left of the pen: minX -2 gives -2, minX 3 gives 0.
    out.offsetX = std::min(minX, 0);
    if (maxX <= minX || maxY <= minY) return true;  // a blank (space): advance only
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf, codePoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    // SDL_UpdateTexture copies raw pixels, so they must already be in the atlas's format.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!pixels) return false;
    int x = 0, y = 0;
    if (!packer.Place(pixels->w, pixels->h, x, y)) {
        // The atlas is full: start afresh (rare; the glyphs in use come back as they are drawn).
        ResetAtlas();
        // Failing on an empty atlas means the glyph cannot fit at all.
        if (!packer.Place(pixels->w, pixels->h, x, y)) {
            SDL_FreeSurface(pixels);
            return false;
        }
    }
    SDL_Rect area{x, y, pixels->w, pixels->h};
    SDL_UpdateTexture(atlas, &area, pixels->pixels, pixels->pitch);
    // Texture coordinates are shares of the atlas: x 512 and width 32 give u0 0.25 and u1
    // 0.265625.
    const float size = static_cast<float>(ATLAS_SIZE);
    out.u0 = static_cast<float>(x) / size;
    out.v0 = static_cast<float>(y) / size;
    out.u1 = static_cast<float>(x + pixels->w) / size;
    out.v1 = static_cast<float>(y + pixels->h) / size;
    out.width = pixels->w;
    out.height = pixels->h;
    SDL_FreeSurface(pixels);
    return true;
}

void GlyphCache::ResetAtlas() {
    glyphs.clear();
    packer.Reset();
    ++resets;
}

}  // namespace backends::sdl
