/*
 * Turns a DrawList into SDL_RenderGeometry calls. Draw clears the target and hands the enabled
 * passes to RenderPass, which takes the vertices to pixels and walks the commands in order.
 * Triangles and glyphs wait in separate queues, and one is flushed before the other is filled, so
 * what comes later in the list is painted on top. A change of clip, texture or opacity also
 * flushes, since each of these holds for a whole call.
 */
#include "backends/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/math/color.h"
#include "engine/render/pixel_box.h"
#include "engine/render/text_layout.h"

namespace backends::sdl {

using engine::DrawCommand;
using engine::DrawList;
using engine::Matrix2D;
using engine::TextRun;
using engine::Vector2;

SDL_Color ToColor(engine::Color c) {
    return {engine::Color::ToByte(c.r), engine::Color::ToByte(c.g), engine::Color::ToByte(c.b),
            engine::Color::ToByte(c.a)};
}

// The glyph cache gets the same renderer because an SDL texture can be drawn only by the renderer
// that made it.
SdlRenderer::SdlRenderer(SDL_Renderer* target) : renderer(target), glyphCache(target) {}

// The id is the size after the push, so the first texture gets 1 and FlushMesh subtracts 1 to find
// it. Adding the same texture twice gives two ids.
int SdlRenderer::AddTexture(SDL_Texture* texture) {
    textures.push_back(texture);
    return static_cast<int>(textures.size());
}

void SdlRenderer::Draw(const DrawList& list, int width, int height, SDL_Color background) {
    targetWidth = std::max(width, 1);
    targetHeight = std::max(height, 1);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);
    // World goes first so that the interface is painted over it.
    for (DrawList::PassId id : {DrawList::PassId::World, DrawList::PassId::Ui})
        if (const engine::DrawPass& pass = list.pass(id); pass.enabled) RenderPass(pass);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer); }

void SdlRenderer::RenderPass(const engine::DrawPass& pass) {
    const auto w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
    // Viewport (0..1, y up) to pixels (y down).
    toPixels = Matrix2D{w, 0, 0, -h, 0, h} * pass.viewProjection;
    passVertices.resize(pass.vertices.size());
    for (std::size_t i = 0; i < pass.vertices.size(); ++i) {
        const engine::DrawVertex& v = pass.vertices[i];
        Vector2 p = toPixels.MultiplyPoint(v.position);
        passVertices[i] = SDL_Vertex{{p.x, p.y}, ToColor(v.color), {v.uv.x, v.uv.y}};
    }
    // Forces UseClip at the pass's first command, even for a clip of -1. Clip numbers index the
    // pass's own list, so none may carry over from the previous pass.
    currentClip = -2;
    for (const DrawCommand& command : pass.commands) {
        if (command.clip != currentClip) {
            // Queued work belongs to the old clip and must go out before UseClip changes it.
            FlushMesh();
            FlushText();
            UseClip(pass, command.clip);
        }
        if (clipEmpty) continue;
        if (command.kind == DrawCommand::Kind::Text) {
            FlushMesh();
            if (command.text < pass.texts.size()) AppendText(pass, pass.texts[command.text]);
            continue;
        }
        FlushText();
        // Flush first, then assign: FlushMesh reads meshTexture to choose the texture for what is
        // already queued.
        if (command.texture != meshTexture) FlushMesh();
        meshTexture = command.texture;
        AppendMesh(pass, command);
    }
    // Nothing may stay queued past the pass: mesh indices point into passVertices, which the next
    // pass overwrites.
    FlushMesh();
    FlushText();
}

// The end is capped at the index buffer and incomplete triangles are dropped: first 6 with count 7
// ends at 13, cut to 12, which leaves two triangles.
void SdlRenderer::AppendMesh(const engine::DrawPass& pass, const DrawCommand& command) {
    const std::size_t end =
        std::min<std::size_t>(command.firstIndex + command.indexCount, pass.indices.size()) / 3 * 3;
    for (std::size_t i = command.firstIndex; i + 3 <= end; i += 3) {
        const std::array<int, 3> corners{static_cast<int>(pass.indices[i]),
                                         static_cast<int>(pass.indices[i + 1]),
                                         static_cast<int>(pass.indices[i + 2])};
        // Flat triangles with every corner fully opaque go out unblended: what they cover is replaced either
        // way, and the rasteriser then need not read the pixels under them.
        const bool opaque = meshTexture == DrawCommand::NO_TEXTURE &&
                            std::all_of(corners.begin(), corners.end(), [this](int v) {
                                return v < static_cast<int>(passVertices.size()) &&
                                       passVertices[static_cast<std::size_t>(v)].color.a == 255;
                            });
        // The blend mode holds for a whole call, so a change of opacity ends the run, and the
        // flush must come before meshOpaque takes the new value.
        if (opaque != meshOpaque) FlushMesh();
        meshOpaque = opaque;
        meshIndices.insert(meshIndices.end(), corners.begin(), corners.end());
    }
}

void SdlRenderer::UseClip(const engine::DrawPass& pass, int clip) {
    currentClip = clip;
    clipEmpty = false;
    // A clip number outside the pass's list means no clipping.
    if (clip < 0 || clip >= static_cast<int>(pass.clips.size())) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // Clips are given in the pass's own coordinates, so toPixels must already be set for this
    // pass.
    const auto box = engine::PixelBox::Covering(toPixels, pass.clips[static_cast<std::size_t>(clip)]);
    // SDL reads an empty clip rectangle as "no clipping"; here it means nothing shows.
    clipEmpty = box.empty();
    SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_RenderSetClipRect(renderer, &rect);
}

// The whole vertex array of the pass goes along with just the queued indices, so these need no
// rebasing. A texture id that was never added draws untextured.
void SdlRenderer::FlushMesh() {
    if (meshIndices.empty()) return;
    SDL_Texture* texture = nullptr;
    if (meshTexture > 0 && meshTexture <= static_cast<int>(textures.size()))
        texture = textures[static_cast<std::size_t>(meshTexture - 1)];
    SDL_SetRenderDrawBlendMode(renderer, meshOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, passVertices.data(), static_cast<int>(passVertices.size()),
                       meshIndices.data(), static_cast<int>(meshIndices.size()));
    meshIndices.clear();
}

// No blend mode is set here: for textured geometry SDL uses the texture's own. Vertices and
// indices are cleared together because the indices count from the start of this queue.
void SdlRenderer::FlushText() {
    if (textIndices.empty()) return;
    SDL_RenderGeometry(renderer, glyphCache.texture(), textVertices.data(),
                       static_cast<int>(textVertices.size()), textIndices.data(),
                       static_cast<int>(textIndices.size()));
    textVertices.clear();
    textIndices.clear();
}

// The return type is deduced, so this definition has to stay above AppendText and LineWidth, which
// call it.
auto SdlRenderer::GlyphsAt(int font, int rung) {
    return [this, font, rung](char32_t codePoint) { return glyphCache.Find(font, rung, codePoint); };
}

void SdlRenderer::AppendText(const engine::DrawPass& pass, const TextRun& run) {
    if (!glyphCache.hasFont()) return;
    const Matrix2D m = toPixels * run.transform;
    // The root of the determinant is the average scale of the transform; fabs is needed because
    // the y flip makes it negative. Scales of 2 and -2 give -4, then 2, so a size of 10 covers 20
    // pixels.
    const float linePixels = run.size * std::sqrt(std::fabs(m.determinant()));
    if (!(linePixels >= 1)) return;  // too small to see, or NaN
    const int rung = glyphCache.RungFor(linePixels);
    const int rungLine = glyphCache.LineHeight(run.font, rung);
    if (rungLine <= 0) return;
    const SDL_Color color = ToColor(run.color);
    auto corner = [&](float x, float y, float u, float v) {
        const Vector2 p = m.MultiplyPoint({x, y});
        textVertices.push_back(SDL_Vertex{{p.x, p.y}, color, {u, v}});
    };
    // The scale takes glyph pixels of the rung to the run's units: size 10 on a rung 20 pixels
    // high gives 0.5. `corner` then applies m to reach the screen.
    engine::TextLayout::Place(
        run, pass.TextOf(run), run.size / static_cast<float>(rungLine), GlyphsAt(run.font, rung),
        [&](const engine::GlyphQuad& q) {
            // Taken before the four corners are added. With 4 vertices queued, the quad becomes
            // triangles 4, 5, 6 and 4, 6, 7.
            const auto base = static_cast<int>(textVertices.size());
            corner(q.left, q.top, q.u0, q.v0);
            corner(q.right, q.top, q.u1, q.v0);
            corner(q.right, q.bottom, q.u1, q.v1);
            corner(q.left, q.bottom, q.u0, q.v1);
            textIndices.insert(textIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        });
}

// The advance is measured in the rung's pixels and scaled back: 120 at a line height of 24 is 60
// for size 12. Without a font, or for a size that is zero, negative or NaN, the width is 0.
float SdlRenderer::LineWidth(std::string_view line, float size, int font) {
    if (!glyphCache.hasFont() || !(size > 0)) return 0;
    const int rung = glyphCache.RungFor(size);
    const int rungLine = glyphCache.LineHeight(font, rung);
    return rungLine > 0
               ? engine::TextLayout::Advance(line, GlyphsAt(font, rung)) * size / static_cast<float>(rungLine)
               : 0;
}

std::vector<Uint32> SdlRenderer::ReadPixels() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w < 1 || h < 1) return {};
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        return {};
    return pixels;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<Uint32> pixels = ReadPixels();
    // The surface borrows the memory of `pixels` instead of copying it, so the vector must live
    // until the surface is freed. After a failed read the surface is null, which SDL_FreeSurface
    // accepts.
    SDL_Surface* surface = pixels.empty() ? nullptr
                                          : SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                                               SDL_PIXELFORMAT_ARGB8888);
    bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) std::fprintf(stderr, "screenshot: cannot write %s (%s)\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace backends::sdl
