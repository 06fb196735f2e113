/*
 * Draws the pictures of a match's outcome from vector shapes and gives them to ArtSprite by name.
 * Register pairs a name and size with a free function; the function takes its measurements mostly
 * as fractions of the sprite it receives, with y growing upwards. Shapes are painted back to
 * front, so a dark copy laid first shows as a rim or shadow around the lighter one.
 */
#include "art/results_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/art_sprite.h"
#include "art/ui_palette.h"

namespace game {

using namespace engine;

namespace {

using P = UiPalette;

constexpr int RAYS = 12;
constexpr int STAR_POINTS = 5;
constexpr float PI = 3.14159265f;

// A ribbon with cut ends across the sprite, shaded from `dark` at the bottom to `light` at the top, with
// its word in bold.
void Ribbon(Painter& p, const Sprite& s, Color dark, Color light, const std::string& word) {
    const float w = s.size.x, h = s.size.y;
    // The points run anticlockwise from the left tip and `shade` matches them by index, so the two
    // lists must be reordered together. At 460 by 92 the ends taper over 92 * 0.4 = 36.8 units.
    std::array<Vector2, 6> band{
        {{0, h * 0.5f}, {h * 0.4f, 0}, {w - h * 0.4f, 0}, {w, h * 0.5f}, {w - h * 0.4f, h}, {h * 0.4f, h}}};
    std::array<Color, 6> shade{dark, dark, dark, dark, light, light};
    p.FillConvex(band, shade);
    p.StrokePolyline(band, 6, P::GOLD_DARK, true);
    // The translucent black copy, 3 units right and 4 down, has to come before the word to act as
    // its shadow.
    p.Text(word, {w * 0.5f + 3, h * 0.5f - 4}, h * 0.56f, Color{0, 0, 0, 0.35f}, TextAlignment::Center,
           TextRun::FONT_BOLD);
    p.Text(word, {w * 0.5f, h * 0.5f}, h * 0.56f, P::TEXT, TextAlignment::Center, TextRun::FONT_BOLD);
}

void Win(Painter& p, const Sprite& s, Color) { Ribbon(p, s, P::GOLD_DARK, P::GOLD, "VICTORY!"); }

void Lose(Painter& p, const Sprite& s, Color) {
    Ribbon(p, s, Color{0.45f, 0.04f, 0.05f, 1}, P::DANGER, "DEFEAT");
}

// A three-pointed gold crown on a band.
void Crown(Painter& p, const Sprite& s, Color) {
    const float w = s.size.x, h = s.size.y;
    std::array<Vector2, 7> crown{{{w * 0.1f, h * 0.25f},
                                  {w * 0.9f, h * 0.25f},
                                  {w * 0.95f, h * 0.8f},
                                  {w * 0.7f, h * 0.55f},
                                  {w * 0.5f, h * 0.9f},
                                  {w * 0.3f, h * 0.55f},
                                  {w * 0.05f, h * 0.8f}}};
    p.FillPolygon(crown, P::GOLD_DARK);
    // Shrinks the outline towards a point inside the crown, leaving the dark fill as a border. At
    // width 96 the left base corner moves from x = 9.6 to 48 - 38.4 * 0.86, about 15.
    for (Vector2& v : crown) v = Vector2{w * 0.5f, h * 0.55f} + (v - Vector2{w * 0.5f, h * 0.55f}) * 0.86f;
    p.FillPolygon(crown, P::GOLD);
    p.FillRoundedRect({w * 0.12f, h * 0.12f, w * 0.76f, h * 0.18f}, h * 0.05f, P::GOLD_DARK, P::GOLD);
    p.FillCircle({w * 0.5f, h * 0.45f}, w * 0.07f, P::DANGER);
}

// A five-pointed gold star with a light centre.
void Star(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    const float outer = std::min(c.x, c.y) * 0.95f, inner = outer * 0.45f;
    std::vector<Vector2> star;
    // Ten corners, 36 degrees apart, starting straight up: even ones are tips, odd ones notches. A
    // 96-unit sprite gives radii of 45.6 and about 20.5.
    for (int i = 0; i < STAR_POINTS * 2; ++i) {
        const float a = PI / 2 + static_cast<float>(i) * PI / STAR_POINTS;
        const float r = i % 2 == 0 ? outer : inner;
        star.push_back(c + Vector2{std::cos(a) * r, std::sin(a) * r});
    }
    p.FillPolygon(star, P::GOLD_DARK);
    for (Vector2& v : star) v = c + (v - c) * 0.8f;
    p.FillPolygon(star, P::GOLD);
    p.FillCircle(c, inner * 0.5f, Color{1, 0.95f, 0.7f, 1});
}

// Soft gold rays around a glow, for the unlock popup's turning light.
void Light(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y);
    // Half a ray's angle, 180 / 12 / 2 = 7.5 degrees. Rays are 15 degrees wide and 30 apart, so
    // the gaps are as wide as the rays.
    const float half = PI / RAYS / 2;
    for (int i = 0; i < RAYS; ++i) {
        const float a = static_cast<float>(i) * 2 * PI / RAYS;
        std::array<Vector2, 3> ray{{c, c + Vector2{std::cos(a - half), std::sin(a - half)} * r,
                                    c + Vector2{std::cos(a + half), std::sin(a + half)} * r}};
        std::array<Color, 3> shade{Color{1, 0.9f, 0.5f, 0.55f}, Color{1, 0.8f, 0.25f, 0},
                                   Color{1, 0.8f, 0.25f, 0}};
        p.FillConvex(ray, shade);
    }
    p.FillEllipse(c, {r * 0.45f, r * 0.45f}, Color{1, 0.95f, 0.7f, 0.6f}, Color{1, 0.8f, 0.3f, 0});
}

}  // namespace

void ResultsArt::Register() {
    // The results show the banner at this size: inside the panel's rim, clear of the track icons.
    ArtSprite::Add("result_win", {460, 92}, Win);
    ArtSprite::Add("result_lose", {460, 92}, Lose);
    ArtSprite::Add("icon_boss", {96, 96}, Crown);
    ArtSprite::Add("icon_level", {96, 96}, Star);
    ArtSprite::Add("unlock_light", {640, 640}, Light);
}

}  // namespace game
