#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/physics/aabb.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_art.h"

namespace test {

// Measures what a draw pass holds, for tests of shapes and of the render system.
struct DrawProbe {
    // Twice the signed area of triangle `t` (positive: counter-clockwise) in the pass's space.
    static float SignedArea2(const engine::DrawPass& pass, std::size_t t) {
        const auto& v = pass.vertices;
        engine::Vector2 a = v[pass.indices[3 * t]].position, b = v[pass.indices[3 * t + 1]].position,
                        c = v[pass.indices[3 * t + 2]].position;
        return engine::Vector2::Cross(b - a, c - a);
    }
    // Area covered by the triangles of indices [first, first + count).
    static float Area(const engine::DrawPass& pass, std::size_t firstIndex, std::size_t indexCount) {
        float sum = 0;
        for (std::size_t t = firstIndex / 3; t < (firstIndex + indexCount) / 3; ++t)
            sum += std::fabs(SignedArea2(pass, t));
        return sum / 2;
    }
    static float Area(const engine::DrawPass& pass) { return Area(pass, 0, pass.indices.size()); }
    static float Area(const engine::DrawPass& pass, const engine::DrawCommand& command) {
        return Area(pass, command.firstIndex, command.indexCount);
    }
    // Box around the vertices the triangles use.
    static engine::Aabb Bounds(const engine::DrawPass& pass) {
        engine::Aabb box;
        for (std::uint32_t i : pass.indices) box.Include(pass.vertices[i].position);
        return box;
    }
    static engine::Aabb Bounds(const engine::DrawPass& pass, const engine::DrawCommand& command) {
        engine::Aabb box;
        for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i)
            box.Include(pass.vertices[pass.indices[i]].position);
        return box;
    }
};

// Registers sprite drawings for one test and forgets every drawing afterwards.
class ScopedSpriteArt {
public:
    ScopedSpriteArt() { engine::SpriteArt::Clear(); }
    ~ScopedSpriteArt() { engine::SpriteArt::Clear(); }
    ScopedSpriteArt(const ScopedSpriteArt&) = delete;
    ScopedSpriteArt& operator=(const ScopedSpriteArt&) = delete;

    // A drawing that fills its whole box with `color`: the simplest picture that shows where a sprite went.
    static void Box(const std::string& name, engine::Color color = engine::Color::white()) {
        engine::SpriteArt::Register(name,
                                    [color](engine::Painter& p, const engine::Sprite& s, engine::Color) {
                                        p.FillRect({0, 0, s.size.x, s.size.y}, color);
                                    });
    }
};

}  // namespace test
