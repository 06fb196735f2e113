#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "backends/web/glyph_atlas.h"
#include "engine/math/color.h"
#include "engine/math/matrix2d.h"
#include "engine/render/draw_list.h"

namespace backends::web {

// Draws an engine DrawList with WebGL 1 on the page's canvas: each pass's vertices are taken to pixels
// once, then runs of commands with the same clip go out in one draw call (flat triangles sample a white
// texel, text quads the GlyphAtlas), clips become scissor rectangles. Buffers are kept between frames: a
// steady frame allocates nothing. Needs the canvas's WebGL context to be current.
class WebGlRenderer {
public:
    WebGlRenderer();
    ~WebGlRenderer();
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    // False when the shaders did not build (one stderr line said why); Draw then clears only.
    bool ready() const { return program != 0; }
    // Clears the canvas to `background` and draws `list` on a `width` x `height` pixel target.
    void Draw(const engine::DrawList& list, int width, int height, engine::Color background);
    // The width of one line of text `size` high, in the units of `size` (engine::TextMetrics's measure).
    float LineWidth(std::string_view line, float size, int font);

private:
    // A vertex as the shader takes it: pixels, normalised colour bytes, atlas uv.
    struct Vertex {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };

    void BuildProgram();
    void RenderPass(const engine::DrawPass& pass);
    void AppendMesh(const engine::DrawPass& pass, const engine::DrawCommand& command);
    void AppendText(const engine::DrawPass& pass, const engine::TextRun& run);
    // The glyphs of a face at a rung of the atlas's ladder, as engine::TextLayout finds them.
    auto GlyphsAt(int font, int rung);
    void UseClip(const engine::DrawPass& pass, int clip);
    void UploadAtlas();
    void Flush();

    GlyphAtlas glyphAtlas;
    GLuint program = 0;
    GLuint buffer = 0;
    GLuint atlasTexture = 0;
    GLint sizeUniform = -1;
    int targetWidth = 1;
    int targetHeight = 1;
    engine::Matrix2D toPixels;
    bool clipEmpty = false;
    std::vector<engine::Vector2> passPixels;  // each vertex of the pass, in pixels
    std::vector<Vertex> batch;
};

}  // namespace backends::web
