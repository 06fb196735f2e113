/*
 * Turns a drawing callback into stored positions, colours and triangle indices, then replays them
 * as a single mesh call. Both recorders run the callback on a painter over a temporary draw list
 * and read the pass it filled: one copies everything, the other goes triangle by triangle.
 * Positions and colours run in parallel and the indices refer to both, so a vertex has to be added
 * before a triangle names it.
 */
#include "art/picture_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/render/draw_list.h"

namespace game {

using namespace engine;

namespace {

// Paints `draw` into a private draw list at `pixelsPerUnit`; returns the pass it filled.
const DrawPass& Painted(DrawList& list, float pixelsPerUnit, const std::function<void(Painter&)>& draw) {
    Painter painter(list);
    painter.SetPixelsPerUnit(pixelsPerUnit);
    draw(painter);
    // The pass belongs to the list, so the caller must keep the list alive while reading it.
    return list.pass(list.targetPass());
}

// Whether a triangle covers anything: the slivers clipping leaves, or a bevel closing at a tip, do not.
bool Covers(Vector2 a, Vector2 b, Vector2 c) { return !(std::fabs(Vector2::Cross(b - a, c - a)) < 1e-6f); }

}  // namespace

// Sides of zero or less become 0.001, because Paint divides by them.
PictureMesh::PictureMesh(Vector2 size) : box{std::max(size.x, 1e-3f), std::max(size.y, 1e-3f)} {}

PictureMesh PictureMesh::Record(Vector2 size, const std::function<void(Painter&)>& draw, float pixels) {
    DrawList list;
    // The longer side spans `pixels`: a 1000 by 640 picture at 256 is counted at 0.256 pixels per
    // unit.
    const DrawPass& pass = Painted(list, pixels / std::max({size.x, size.y, 1e-3f}), draw);
    PictureMesh mesh(size);
    mesh.positions.reserve(pass.vertices.size());
    mesh.colors.reserve(pass.vertices.size());
    for (const DrawVertex& v : pass.vertices) {
        mesh.positions.push_back(v.position);
        mesh.colors.push_back(v.color);
    }
    mesh.indices = pass.indices;
    return mesh;
}

PictureMesh PictureMesh::RecordCovering(Vector2 size, float pixelsPerUnit,
                                        const std::function<void(Painter&)>& draw) {
    DrawList list;
    const DrawPass& pass = Painted(list, pixelsPerUnit, draw);
    PictureMesh mesh(size);
    // -1 marks a vertex not copied yet; later the entry holds its new index, so triangles that
    // shared a vertex still share it.
    std::vector<std::int64_t> kept(pass.vertices.size(), -1);
    auto keep = [&](std::uint32_t i) {
        if (kept[i] < 0) kept[i] = mesh.Point(pass.vertices[i].position, pass.vertices[i].color);
        return static_cast<std::uint32_t>(kept[i]);
    };
    for (std::size_t t = 0; t + 2 < pass.indices.size(); t += 3) {
        const std::uint32_t* corners = &pass.indices[t];
        if (!Covers(pass.vertices[corners[0]].position, pass.vertices[corners[1]].position,
                    pass.vertices[corners[2]].position))
            continue;
        for (std::size_t k = 0; k < 3; ++k) mesh.indices.push_back(keep(corners[k]));
    }
    return mesh;
}

std::uint32_t PictureMesh::Point(Vector2 position, Color color) {
    positions.push_back(position);
    colors.push_back(color);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void PictureMesh::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (Covers(positions[a], positions[b], positions[c])) indices.insert(indices.end(), {a, b, c});
}

void PictureMesh::MapColors(const std::function<Color(Color)>& change) {
    for (Color& c : colors) c = change(c);
}

void PictureMesh::Paint(Painter& painter, Vector2 target) const {
    if (positions.empty()) return;
    painter.Save();
    // Each axis scales on its own: a 400 by 130 picture painted to 800 by 130 is stretched by (2,
    // 1).
    painter.Scale({target.x / box.x, target.y / box.y});
    painter.FillMesh(positions, colors, indices);
    painter.Restore();
}

SpriteArt::Drawing PictureMesh::Drawing() const {
    // The copy is made here, so later Point, Triangle or MapColors calls do not reach a drawing
    // already handed out.
    auto shared = std::make_shared<const PictureMesh>(*this);
    return [shared](Painter& painter, const Sprite& sprite, Color) { shared->Paint(painter, sprite.size); };
}

}  // namespace game
