#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/glyph_cache.h"
#include "engine/math/color.h"
#include "engine/math/matrix2d.h"
#include "engine/render/draw_list.h"

namespace backends::sdl {

// An engine colour as SDL's bytes.
SDL_Color ToColor(engine::Color c);

// Draws an engine DrawList with SDL_RenderGeometry: each pass's vertices are taken to pixels once, then
// runs of commands with the same texture and clip go out in one call (flat triangles untextured, text as
// glyph quads from the GlyphCache atlas); a run of flat triangles that are opaque at every corner goes out
// without blending, which draws the same pixels for less. Buffers are kept between frames: a steady frame
// allocates nothing.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);

    // Clears the target to `background` and draws `list` on a `width` x `height` pixel target.
    void Draw(const engine::DrawList& list, int width, int height, SDL_Color background);
    void Present();
    // Writes what was drawn (before Present) to a PNG file; false, with one stderr line, when it cannot.
    bool SaveScreenshot(const std::string& path);
    // Reads what was drawn as 0xAARRGGBB pixels, row by row from the top; empty when it cannot.
    std::vector<Uint32> ReadPixels();

    GlyphCache& glyphs() { return glyphCache; }
    // The width of one line of text `size` high, in the units of `size` (engine::TextMetrics's measure).
    float LineWidth(std::string_view line, float size, int font);

    // Makes `texture` (owned by the caller, alive while it is used) drawable by meshes that name the
    // returned id; ids start after DrawCommand::NO_TEXTURE.
    int AddTexture(SDL_Texture* texture);

private:
    void RenderPass(const engine::DrawPass& pass);
    void AppendText(const engine::DrawPass& pass, const engine::TextRun& run);
    // The glyphs of a face at a rung of the glyph ladder, as engine::TextLayout finds them.
    auto GlyphsAt(int font, int rung);
    // Queues a mesh command's whole triangles, starting a new run where their opacity changes.
    void AppendMesh(const engine::DrawPass& pass, const engine::DrawCommand& command);
    void UseClip(const engine::DrawPass& pass, int clip);
    void FlushMesh();
    void FlushText();

    SDL_Renderer* renderer;
    GlyphCache glyphCache;
    int targetWidth = 1;
    int targetHeight = 1;
    engine::Matrix2D toPixels;
    int currentClip = -2;  // none set yet this pass
    bool clipEmpty = false;
    int meshTexture = engine::DrawCommand::NO_TEXTURE;
    bool meshOpaque = false;             // the queued run is flat and opaque
    std::vector<SDL_Texture*> textures;  // by id - 1
    std::vector<SDL_Vertex> passVertices;
    std::vector<int> meshIndices;
    std::vector<SDL_Vertex> textVertices;
    std::vector<int> textIndices;
};

}  // namespace backends::sdl
