/*
 * Collects a frame's vertices, triangles and text into passes and orders their commands for
 * drawing. BeginPass chooses the pass that later calls write to, while the sort key, clip and
 * texture are current state that NewCommand copies into a command. Consecutive triangles with
 * equal state share one command. Sort comes after emission, because merging looks at the last
 * command in the list.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawList::Clear() {
    for (DrawPass& p : passes) p.Clear();
    target = PassId::World;
    layer = order = 0;
    clip = DrawCommand::NO_CLIP;
    textureId = DrawCommand::NO_TEXTURE;
}

void DrawList::BeginPass(PassId id, const Matrix2D& viewProjection) {
    DrawPass& p = pass(id);
    p.enabled = true;
    p.viewProjection = viewProjection;
    target = id;
    // Clip indices refer to one pass's own list, so an index from the previous pass must not carry
    // over.
    clip = DrawCommand::NO_CLIP;
}

void DrawList::SetSortKey(int sortingLayer, int sortingOrder) {
    layer = sortingLayer;
    order = sortingOrder;
}

void DrawList::SetClip(const Rect& rect) {
    DrawPass& p = current();
    p.clips.push_back(rect);
    clip = static_cast<int>(p.clips.size()) - 1;
}

// The returned index counts within the current pass, so its triangles must be added before another
// pass is begun.
std::uint32_t DrawList::AddVertex(Vector2 position, Color color, Vector2 uv) {
    DrawPass& p = current();
    p.vertices.push_back({position, color, uv});
    return static_cast<std::uint32_t>(p.vertices.size() - 1);
}

DrawCommand& DrawList::NewCommand(DrawCommand::Kind kind) {
    DrawPass& p = current();
    DrawCommand c;
    c.kind = kind;
    c.layer = layer;
    c.order = order;
    c.sequence = static_cast<std::uint32_t>(p.commands.size());
    c.clip = clip;
    c.texture = textureId;
    c.firstIndex = static_cast<std::uint32_t>(p.indices.size());
    p.commands.push_back(c);
    return p.commands.back();
}

DrawCommand& DrawList::MeshCommand() {
    DrawPass& p = current();
    if (!p.commands.empty()) {
        DrawCommand& last = p.commands.back();
        // Extending needs the command's indices to end where the next ones start: after one
        // triangle, 0 + 3 equals the index count 3, so a second raises indexCount to 6.
        if (last.kind == DrawCommand::Kind::Mesh && last.layer == layer && last.order == order &&
            last.clip == clip && last.texture == textureId &&
            last.firstIndex + last.indexCount == p.indices.size())
            return last;
    }
    return NewCommand(DrawCommand::Kind::Mesh);
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Must run before the insert, since a new command takes its firstIndex from the current index
    // count.
    DrawCommand& command = MeshCommand();
    DrawPass& p = current();
    p.indices.insert(p.indices.end(), {a, b, c});
    command.indexCount += 3;
}

void DrawList::AddText(std::string_view text, const TextRun& layout) {
    if (text.empty() || layout.color.a <= 0) return;
    DrawPass& p = current();
    TextRun run = layout;
    // Taken before the append, so it marks where this text starts; an offset also stays valid when
    // the buffer grows.
    run.textOffset = static_cast<std::uint32_t>(p.textBytes.size());
    run.textLength = static_cast<std::uint32_t>(text.size());
    p.textBytes.append(text);
    p.texts.push_back(run);
    NewCommand(DrawCommand::Kind::Text).text = static_cast<std::uint32_t>(p.texts.size() - 1);
}

void DrawList::Sort() {
    for (DrawPass& p : passes)
        std::sort(p.commands.begin(), p.commands.end(), [](const DrawCommand& x, const DrawCommand& y) {
            // std::sort may reorder equal elements, so `sequence` breaks ties and keeps emission
            // order within a layer and order.
            return std::tie(x.layer, x.order, x.sequence) < std::tie(y.layer, y.order, y.sequence);
        });
}

std::size_t DrawList::triangleCount() const { return passes[0].triangleCount() + passes[1].triangleCount(); }

std::size_t DrawList::textRunCount() const { return passes[0].texts.size() + passes[1].texts.size(); }

}  // namespace engine
