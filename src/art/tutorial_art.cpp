#include "art/tutorial_art.h"

#include <array>

#include "art/art_shapes.h"
#include "art/art_sprite.h"
#include "art/ui_palette.h"

namespace game {

using namespace engine;

namespace {

constexpr Vector2 SPEECH_SIZE{1180, 260};
constexpr float SPEECH_TAIL = 56;  // the height below the bubble the tail reaches
constexpr Vector2 GLOW_SIZE{400, 400};
constexpr Vector2 TOUCH_SIZE{200, 200};
constexpr Color CREAM_TOP{1, 0.99f, 0.95f, 0.97f};
constexpr Color CREAM_BOTTOM{0.98f, 0.92f, 0.8f, 0.97f};

// The speech bubble: a drop shadow, the gold rim and the cream body, with its tail to the lower left.
void Speech(Painter& p, const Sprite& s, Color) {
    const Rect box = ArtShapes::Box(s);
    const Rect bubble{box.x + 8, box.y + SPEECH_TAIL, box.width - 16, box.height - SPEECH_TAIL - 8};
    const float radius = 48;
    const std::array<Vector2, 3> tail{
        {{bubble.x + 90, bubble.y + 4}, {bubble.x + 200, bubble.y + 4}, {bubble.x + 20, box.y + 4}}};
    p.FillRoundedRect({bubble.x + 4, bubble.y - 8, bubble.width, bubble.height}, radius, UiPalette::SHADOW);
    p.FillConvex(tail, UiPalette::GOLD_DARK);
    p.FillRoundedRect(bubble, radius, UiPalette::GOLD_DARK, UiPalette::GOLD);
    const Rect body = ArtShapes::Inset(bubble, 7);
    const std::array<Vector2, 3> tailBody{
        {{tail[0].x + 12, tail[0].y + 8}, {tail[1].x - 14, tail[1].y + 8}, {tail[2].x + 12, tail[2].y + 9}}};
    p.FillConvex(tailBody, CREAM_BOTTOM);
    p.FillRoundedRect(body, radius - 7, CREAM_BOTTOM, CREAM_TOP);
    p.FillRoundedRect({body.x + 24, body.y + body.height * 0.6f, body.width - 48, body.height * 0.32f},
                      radius * 0.6f, Color{1, 1, 1, 0}, Color{1, 1, 1, 0.5f});
}

// A soft gold halo with a bright ring: laid over a control, it leaves the control's middle clear.
void Glow(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    const float r = c.x;
    p.FillEllipse(c, {r * 0.8f, r * 0.8f}, Color{1, 0.8f, 0.25f, 0}, Color{1, 0.8f, 0.25f, 0.3f}, 64);
    p.StrokeEllipse(c, {r * 0.93f, r * 0.93f}, r * 0.1f, Color{1, 0.8f, 0.25f, 0.22f}, 64);
    p.StrokeEllipse(c, {r * 0.86f, r * 0.86f}, r * 0.06f, Color{1, 0.85f, 0.35f, 0.5f}, 64);
    p.StrokeEllipse(c, {r * 0.8f, r * 0.8f}, r * 0.035f, Color{1, 0.95f, 0.7f, 0.95f}, 64);
}

// A fingertip pressing down, two ripples spreading from where it touches.
void Touch(Painter& p, const Sprite& s, Color) {
    const Vector2 tip{s.size.x * 0.42f, s.size.y * 0.6f};
    p.StrokeEllipse(tip, {62, 62}, 6, Color{1, 1, 1, 0.35f}, 48);
    p.StrokeEllipse(tip, {40, 40}, 7, Color{1, 1, 1, 0.7f}, 48);
    p.Save();
    p.Translate(tip);
    p.Rotate(-28);
    const Color skin{1, 0.88f, 0.76f, 1};
    const Color edge{0.3f, 0.2f, 0.16f, 1};
    p.FillRoundedRect({-22, -118, 44, 126}, 22, edge);
    p.FillRoundedRect({-17, -113, 34, 116}, 17, Color{0.95f, 0.78f, 0.65f, 1}, skin);
    p.FillRoundedRect({-10, -14, 20, 16}, 6, Color{1, 0.96f, 0.94f, 1});
    p.Restore();
}

}  // namespace

void TutorialArt::Register() {
    ArtSprite::Add("tutorial_speech", SPEECH_SIZE, Speech);
    ArtSprite::Add("tutorial_glow", GLOW_SIZE, Glow);
    ArtSprite::Add("tutorial_touch", TOUCH_SIZE, Touch);
}

}  // namespace game
