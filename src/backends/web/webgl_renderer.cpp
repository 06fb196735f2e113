/*
 * Turns a draw list into batched triangles: Draw clears the target, sets the GL state the passes
 * share, then runs the World pass and after it the Ui pass through RenderPass. There the commands
 * are appended in order to one batch of pixel-space vertices, which Flush sends when the clip
 * changes and at the pass's end. Flat shapes and text use the same shader and texture, so going
 * from one to the other does not break a batch. The append methods rely on the pixel matrix and
 * vertices that RenderPass sets up first.
 */
#include "backends/web/webgl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "engine/math/color.h"
#include "engine/render/pixel_box.h"
#include "engine/render/text_layout.h"

namespace backends::web {

using engine::DrawCommand;
using engine::DrawList;
using engine::Matrix2D;
using engine::TextRun;
using engine::Vector2;

namespace {

// Positions arrive in pixels with y down and leave in clip space with y up: on an 800 x 600
// target, pixel (200, 150) becomes (-0.5, 0.5).
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec4 color;
attribute vec2 uv;
uniform vec2 size;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    gl_Position = vec4(position.x / size.x * 2.0 - 1.0, 1.0 - position.y / size.y * 2.0, 0.0, 1.0);
    vColor = color;
    vUv = uv;
})";

// Every draw samples the atlas's coverage: glyphs for text, the white block for flat triangles.
constexpr const char* FRAGMENT_SHADER = R"(
precision mediump float;
uniform sampler2D atlas;
varying vec4 vColor;
varying vec2 vUv;
void main() {
    gl_FragColor = vec4(vColor.rgb, vColor.a * texture2D(atlas, vUv).a);
})";

// Returns 0 on failure, which BuildProgram takes as "no program"; the log starts zeroed so that it
// prints as a valid string even if GL writes nothing.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "render: a shader did not compile (%s); nothing is drawn\n", log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

WebGlRenderer::WebGlRenderer() {
    BuildProgram();
    if (!ready()) return;
    glGenBuffers(1, &buffer);
    glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The atlas holds one byte per texel with no padding between rows, while GL assumes rows
    // aligned to 4 bytes by default. The setting stays in force for UploadAtlas too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, GlyphAtlas::ATLAS_SIZE, GlyphAtlas::ATLAS_SIZE, 0, GL_ALPHA,
                 GL_UNSIGNED_BYTE, glyphAtlas.pixels().data());
    int first = 0, end = 0;
    glyphAtlas.TakeDirtyRows(first, end);  // all of it went up just now
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

WebGlRenderer::~WebGlRenderer() {
    if (atlasTexture) glDeleteTextures(1, &atlasTexture);
    if (buffer) glDeleteBuffers(1, &buffer);
    if (program) glDeleteProgram(program);
}

void WebGlRenderer::BuildProgram() {
    GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Slots must be bound before the link to take effect; Draw addresses the attributes by
        // these same numbers.
        glBindAttribLocation(program, 0, "position");
        glBindAttribLocation(program, 1, "color");
        glBindAttribLocation(program, 2, "uv");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            std::fprintf(stderr, "render: the shaders did not link; nothing is drawn\n");
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A shader attached to a program is only marked here and lives until that program is deleted,
    // so this is right after a good link and a failed one alike.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program) return;
    sizeUniform = glGetUniformLocation(program, "size");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "atlas"), 0);
}

void WebGlRenderer::Draw(const DrawList& list, int width, int height, engine::Color background) {
    // A canvas of zero size would make the vertex shader divide by zero.
    targetWidth = std::max(width, 1);
    targetHeight = std::max(height, 1);
    glViewport(0, 0, targetWidth, targetHeight);
    // glClear obeys the scissor box, so the test must be off for the whole canvas to be cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!ready()) return;
    glUseProgram(program);
    glUniform2f(sizeUniform, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    // GL_TRUE scales the bytes 0..255 to 0..1 for the shader.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    // There is no depth test: what is drawn later covers what came before, so Ui has to follow
    // World.
    for (DrawList::PassId id : {DrawList::PassId::World, DrawList::PassId::Ui})
        if (const engine::DrawPass& pass = list.pass(id); pass.enabled) RenderPass(pass);
    glDisable(GL_SCISSOR_TEST);
}

// Vertices are transformed once here, however many indices refer to them. With a target of 800 x
// 600, viewport point (0.25, 0.75) lands on pixel (200, 150).
void WebGlRenderer::RenderPass(const engine::DrawPass& pass) {
    const auto w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
    // Viewport (0..1, y up) to pixels (y down).
    toPixels = Matrix2D{w, 0, 0, -h, 0, h} * pass.viewProjection;
    passPixels.resize(pass.vertices.size());
    for (std::size_t i = 0; i < pass.vertices.size(); ++i)
        passPixels[i] = toPixels.MultiplyPoint(pass.vertices[i].position);
    int currentClip = -2;  // none set yet this pass
    for (const DrawCommand& command : pass.commands) {
        if (command.clip != currentClip) {
            // The batch was filled under the old clip and must be drawn before the scissor
            // changes. Visible commands with clips 0, 0, 1 therefore take two draw calls.
            Flush();
            currentClip = command.clip;
            UseClip(pass, command.clip);
        }
        if (clipEmpty) continue;
        if (command.kind == DrawCommand::Kind::Text) {
            if (command.text < pass.texts.size()) AppendText(pass, pass.texts[command.text]);
        } else {
            AppendMesh(pass, command);
        }
    }
    Flush();
}

// Expands indexed triangles into plain vertices, because Flush draws without an index buffer: a
// quad of 4 vertices and 6 indices adds 6 vertices.
void WebGlRenderer::AppendMesh(const engine::DrawPass& pass, const DrawCommand& command) {
    const std::size_t end =
        std::min<std::size_t>(command.firstIndex + command.indexCount, pass.indices.size());
    for (std::size_t i = command.firstIndex; i < end; ++i) {
        const std::uint32_t index = pass.indices[i];
        if (index >= pass.vertices.size()) continue;
        const engine::Color c = pass.vertices[index].color;
        const Vector2 p = passPixels[index];
        batch.push_back(Vertex{p.x, p.y, engine::Color::ToByte(c.r), engine::Color::ToByte(c.g),
                               engine::Color::ToByte(c.b), engine::Color::ToByte(c.a), GlyphAtlas::WHITE_U,
                               GlyphAtlas::WHITE_V});
    }
}

// An index outside the pass's clips, such as a negative one, means unclipped.
void WebGlRenderer::UseClip(const engine::DrawPass& pass, int clip) {
    clipEmpty = false;
    if (clip < 0 || clip >= static_cast<int>(pass.clips.size())) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto box = engine::PixelBox::Covering(toPixels, pass.clips[static_cast<std::size_t>(clip)]);
    clipEmpty = box.empty();
    // On a target 600 high, a box from y0 = 100 to y1 = 250 gets its lower edge at 350 and a
    // height of 150. Sizes are held at 0 or more because GL rejects a negative one and would keep
    // the previous box.
    glEnable(GL_SCISSOR_TEST);
    // The scissor box counts rows from the bottom; the pixels here from the top.
    glScissor(box.x0, targetHeight - box.y1, std::max(box.x1 - box.x0, 0), std::max(box.y1 - box.y0, 0));
}

// The deduced return type requires this definition to stand before its uses in AppendText and
// LineWidth.
auto WebGlRenderer::GlyphsAt(int font, int rung) {
    return [this, font, rung](char32_t codePoint) { return glyphAtlas.Find(font, rung, codePoint); };
}

void WebGlRenderer::AppendText(const engine::DrawPass& pass, const TextRun& run) {
    if (!glyphAtlas.hasFont()) return;
    const Matrix2D m = toPixels * run.transform;
    // The root of the determinant is the average scale of the two axes: size 2 under a scale of 30
    // each way gives 60 pixels. The absolute value is needed because the y flip makes the
    // determinant negative.
    const float linePixels = run.size * std::sqrt(std::fabs(m.determinant()));
    if (!(linePixels >= 1)) return;  // too small to see, or NaN
    const int rung = glyphAtlas.RungFor(linePixels);
    const std::uint8_t r = engine::Color::ToByte(run.color.r), g = engine::Color::ToByte(run.color.g),
                       b = engine::Color::ToByte(run.color.b), a = engine::Color::ToByte(run.color.a);
    auto corner = [&](float x, float y, float u, float v) {
        const Vector2 p = m.MultiplyPoint({x, y});
        return Vertex{p.x, p.y, r, g, b, a, u, v};
    };
    // Place works in the run's own units, so glyph sizes are scaled from the rung's line height to
    // run.size; corner then takes each point to pixels.
    engine::TextLayout::Place(
        run, pass.TextOf(run), run.size / static_cast<float>(GlyphAtlas::LineHeight(rung)),
        GlyphsAt(run.font, rung), [&](const engine::GlyphQuad& q) {
            const Vertex tl = corner(q.left, q.top, q.u0, q.v0), tr = corner(q.right, q.top, q.u1, q.v0);
            const Vertex br = corner(q.right, q.bottom, q.u1, q.v1),
                         bl = corner(q.left, q.bottom, q.u0, q.v1);
            // Two triangles share the diagonal from top left to bottom right.
            batch.insert(batch.end(), {tl, tr, br, tl, br, bl});
        });
}

// With no transform at hand, the size itself picks the rung. An advance of 160 at a line height of
// 40 gives 80 for size 20. Without a font, or for a size that is zero, negative or NaN, the width
// is 0.
float WebGlRenderer::LineWidth(std::string_view line, float size, int font) {
    if (!glyphAtlas.hasFont() || !(size > 0)) return 0;
    const int rung = glyphAtlas.RungFor(size);
    return engine::TextLayout::Advance(line, GlyphsAt(font, rung)) * size /
           static_cast<float>(GlyphAtlas::LineHeight(rung));
}

// Sends whole rows from first up to but not including end: 10 and 14 send four rows, starting 10 *
// side bytes in. It writes to the bound texture, which Draw has set to the atlas.
void WebGlRenderer::UploadAtlas() {
    int first = 0, end = 0;
    glyphAtlas.TakeDirtyRows(first, end);
    if (first >= end) return;
    const int side = GlyphAtlas::ATLAS_SIZE;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, side, end - first, GL_ALPHA, GL_UNSIGNED_BYTE,
                    glyphAtlas.pixels().data() + static_cast<std::size_t>(first) * side);
}

void WebGlRenderer::Flush() {
    if (batch.empty()) return;
    UploadAtlas();  // glyphs met in this batch were rasterised while it was filled
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Vertex)), batch.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
    // Clearing keeps the capacity, so later batches reuse the memory.
    batch.clear();
}

}  // namespace backends::web
