#include "art/icon_art.h"

#include <algorithm>
#include <array>

#include "art/art_sprite.h"
#include "engine/math/rect.h"
#include "engine/render/painter.h"

namespace game {

using namespace engine;

namespace {

constexpr Color DEEP{0.02f, 0.2f, 0.42f, 1};
constexpr Color SHALLOW{0.2f, 0.62f, 0.86f, 1};
constexpr Color RIM{0.6f, 0.88f, 1.0f, 0.55f};
constexpr float CORNER = 0.2f;  // corner radius, as a share of the side

// Slanted bands of light from the surface, brightest at the top.
void LightRays(Painter& p, const Rect& box) {
    const float top = box.y + box.height, bottom = box.y + box.height * 0.25f;
    for (float x : {0.18f, 0.46f, 0.7f}) {
        const float left = box.x + box.width * x, width = box.width * 0.09f, lean = box.width * 0.12f;
        const std::array<Vector2, 4> ray = {Vector2{left, top}, Vector2{left + width, top},
                                            Vector2{left + width - lean, bottom},
                                            Vector2{left - lean, bottom}};
        const std::array<Color, 4> light = {Color{1, 1, 1, 0.14f}, Color{1, 1, 1, 0.14f}, Color{1, 1, 1, 0},
                                            Color{1, 1, 1, 0}};
        p.FillConvex(ray, light);
    }
}

void Bubbles(Painter& p, const Rect& box) {
    struct Bubble {
        float x, y, r;
    };
    for (const Bubble& b : {Bubble{0.8f, 0.78f, 0.035f}, Bubble{0.86f, 0.66f, 0.022f},
                            Bubble{0.2f, 0.24f, 0.028f}, Bubble{0.13f, 0.34f, 0.018f}}) {
        const Vector2 c{box.x + box.width * b.x, box.y + box.height * b.y};
        const float r = box.width * b.r;
        p.FillCircle(c, r, Color{0.85f, 0.95f, 1, 0.18f});
        p.StrokeEllipse(c, {r, r}, r * 0.22f, Color{0.9f, 0.97f, 1, 0.6f});
        p.FillCircle(c + Vector2{-r * 0.35f, r * 0.35f}, r * 0.25f, Color{1, 1, 1, 0.7f});
    }
}

// The tile fills its sprite's box; the rim and sheen keep inside it, so nothing is cut at any size.
void Tile(Painter& p, const Sprite& s, Color) {
    const Rect box{0, 0, s.size.x, s.size.y};
    const float radius = std::min(box.width, box.height) * CORNER;
    p.FillRoundedRect(box, radius, RIM);
    const float rim = box.width * 0.012f;
    const Rect inner{box.x + rim, box.y + rim, box.width - 2 * rim, box.height - 2 * rim};
    p.FillRoundedRect(inner, radius - rim, DEEP, SHALLOW);
    LightRays(p, inner);
    // A pool of light in the middle, so the fish stands out from the water even at 16 pixels.
    p.FillEllipse({inner.x + inner.width / 2, inner.y + inner.height * 0.48f},
                  {inner.width * 0.46f, inner.height * 0.36f}, Color{0.75f, 0.97f, 1, 0.55f},
                  Color{0.75f, 0.97f, 1, 0});
    p.FillRoundedRect(
        {inner.x + rim, inner.y + inner.height * 0.6f, inner.width - 2 * rim, inner.height * 0.38f},
        radius * 0.85f, Color{1, 1, 1, 0}, Color{1, 1, 1, 0.1f});
    Bubbles(p, inner);
}

}  // namespace

void IconArt::Register() { ArtSprite::Add(TILE, {TILE_SIZE, TILE_SIZE}, Tile); }

}  // namespace game
