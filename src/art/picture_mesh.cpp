#include "art/picture_mesh.h"

#include <algorithm>
#include <memory>

#include "engine/render/draw_list.h"

namespace game {

using namespace engine;

PictureMesh PictureMesh::Record(Vector2 size, const std::function<void(Painter&)>& draw, float pixels) {
    DrawList list;
    Painter painter(list);
    painter.SetPixelsPerUnit(pixels / std::max({size.x, size.y, 1e-3f}));
    draw(painter);
    const DrawPass& pass = list.pass(list.targetPass());
    PictureMesh mesh;
    mesh.box = {std::max(size.x, 1e-3f), std::max(size.y, 1e-3f)};
    mesh.positions.reserve(pass.vertices.size());
    mesh.colors.reserve(pass.vertices.size());
    for (const DrawVertex& v : pass.vertices) {
        mesh.positions.push_back(v.position);
        mesh.colors.push_back(v.color);
    }
    mesh.indices = pass.indices;
    return mesh;
}

void PictureMesh::MapColors(const std::function<Color(Color)>& change) {
    for (Color& c : colors) c = change(c);
}

void PictureMesh::Paint(Painter& painter, Vector2 target) const {
    if (positions.empty()) return;
    painter.Save();
    painter.Scale({target.x / box.x, target.y / box.y});
    painter.FillMesh(positions, colors, indices);
    painter.Restore();
}

SpriteArt::Drawing PictureMesh::Drawing() const {
    auto shared = std::make_shared<const PictureMesh>(*this);
    return [shared](Painter& painter, const Sprite& sprite, Color) { shared->Paint(painter, sprite.size); };
}

}  // namespace game
