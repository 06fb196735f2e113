#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/atlas_glyph.h"
#include "engine/render/shelf_packer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace backends::sdl {

// The game's UI font (DejaVu Sans, regular and bold, from the system) rasterised on demand into one atlas
// texture, at a ladder of pixel sizes: text is drawn from the nearest size at or above what the screen
// needs and scaled, so animated text never rasterises every frame. Once the glyphs of a scene are in, a
// frame allocates nothing. Missing font files are reported once on stderr; text then draws nothing.
class GlyphCache {
public:
    static constexpr const char* REGULAR_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int ATLAS_SIZE = 2048;

    // A rasterised glyph; its bitmap is rendered from the line's top down, so its offset from the top is 0.
    using Glyph = engine::AtlasGlyph;

    explicit GlyphCache(SDL_Renderer* renderer);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    bool hasFont() const { return fontData[0].path.size() > 0; }
    SDL_Texture* texture() const { return atlas; }

    // The rung of the size ladder to use for lines `pixelHeight` pixels high.
    int RungFor(float pixelHeight) const;
    // Line height in pixels of a rung.
    int LineHeight(int font, int rung);
    // The glyph of a code point at a rung (missing characters show as '?'); null without a font or when
    // the glyph cannot be made.
    const Glyph* Find(int font, int rung, char32_t codePoint);

    // Times the atlas filled up and was started afresh (glyphs are then rasterised again as needed).
    int atlasResets() const { return resets; }

private:
    static constexpr std::array<int, 16> LADDER = {10, 12, 14, 16, 18, 20, 24, 28,
                                                   32, 40, 48, 56, 64, 80, 96, 128};
    struct Face {
        std::string path;
        std::array<_TTF_Font*, LADDER.size()> sizes{};
    };

    _TTF_Font* FontAt(int font, int rung);
    bool Rasterise(_TTF_Font* ttf, char32_t codePoint, Glyph& out);
    void ResetAtlas();

    SDL_Renderer* renderer;
    SDL_Texture* atlas = nullptr;
    std::array<Face, 2> fontData;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    engine::ShelfPacker packer;
    int resets = 0;
    bool ttfReady = false;
};

}  // namespace backends::sdl
