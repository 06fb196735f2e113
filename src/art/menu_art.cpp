/*
 * Paints the menu's background, icons and bars as vector shapes and hands each painting function
 * to ArtSprite under a sprite name and a size. Each function measures from the size of the sprite
 * it is given, with y growing upwards, and layers its shapes from back to front, so the order of
 * the calls decides what stays visible. The four round icons share one button face, which they
 * paint before their own symbol. The functions keep no state between calls.
 */
#include "art/menu_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/art_shapes.h"
#include "art/art_sprite.h"
#include "art/ui_palette.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

namespace {

using P = UiPalette;

constexpr Color DEEP{0.01f, 0.09f, 0.2f, 1};
constexpr Color SHALLOW{0.07f, 0.42f, 0.62f, 1};
// Slightly see-through, so the rim colour filled under it in the name field and the progress bar
// still tints it a little.
constexpr Color WELL{0.01f, 0.05f, 0.12f, 0.85f};

// Water from the deep at the bottom to the lit surface at the top, shafts of light leaning down from it
// and a few resting bubbles.
void Sea(Painter& p, const Sprite& s, Color) {
    const Rect box = ArtShapes::Box(s);
    p.FillGradientRect(box, DEEP, DEEP, SHALLOW, SHALLOW);
    constexpr int SHAFTS = 6;
    for (int i = 0; i < SHAFTS; ++i) {
        // Shafts start at 0.08 of the width and step by 0.17, so the sixth starts at 0.93. Their
        // widths cycle through 0.05, 0.07 and 0.09 to avoid an even pattern.
        const float x = box.width * (0.08f + 0.17f * static_cast<float>(i));
        const float w = box.width * (0.05f + 0.02f * static_cast<float>(i % 3));
        std::array<Vector2, 4> shaft{{{x, box.height},
                                      {x + w, box.height},
                                      {x + w * 2.2f - box.width * 0.12f, 0},
                                      {x - box.width * 0.12f, 0}}};
        // Colours pair with the corners by index: the two at the surface are lit and the two at
        // the bottom fade to nothing. Reordering one array means reordering the other.
        std::array<Color, 4> light{
            {Color{1, 1, 1, 0.13f}, Color{1, 1, 1, 0.13f}, Color{1, 1, 1, 0}, Color{1, 1, 1, 0}}};
        p.FillConvex(shaft, light);
    }
    // Centres as shares of the box, kept to x up to 0.15 or from 0.8 so that the middle stays
    // clear.
    constexpr std::array<Vector2, 7> BUBBLES{{{0.06f, 0.2f},
                                              {0.1f, 0.34f},
                                              {0.9f, 0.28f},
                                              {0.94f, 0.5f},
                                              {0.86f, 0.12f},
                                              {0.15f, 0.62f},
                                              {0.8f, 0.7f}}};
    for (std::size_t i = 0; i < BUBBLES.size(); ++i) {
        const Vector2 c{BUBBLES[i].x * box.width, BUBBLES[i].y * box.height};
        // Three sizes in turn: at a height of 1080 the radii are about 8.6, 13 and 17.3.
        const float r = box.height * (0.008f + 0.004f * static_cast<float>(i % 3));
        p.StrokeEllipse(c, {r, r}, r * 0.25f, Color{0.85f, 0.95f, 1, 0.45f});
        p.FillCircle(c + Vector2{-r * 0.35f, r * 0.35f}, r * 0.25f, Color{1, 1, 1, 0.5f});
    }
}

void Coin(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y);
    p.FillCircle(c + Vector2{0, -r * 0.08f}, r * 0.95f, P::SHADOW);
    p.FillCircle(c, r * 0.92f, P::GOLD_DARK);
    // Stops at 0.78 of the radius where the dark disc reaches 0.92, which leaves the coin's dark
    // rim showing.
    p.FillEllipse(c, {r * 0.78f, r * 0.78f}, Color{1, 0.95f, 0.6f, 1}, P::GOLD);
    p.StrokeEllipse(c, {r * 0.56f, r * 0.56f}, r * 0.08f, P::GOLD_DARK);
    p.FillRoundedRect({c.x - r * 0.1f, c.y - r * 0.34f, r * 0.2f, r * 0.68f}, r * 0.08f, P::GOLD_DARK);
}

// A round navy button face that the icons below sit on.
void Face(Painter& p, const Sprite& s) {
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y);
    p.FillCircle(c + Vector2{0, -r * 0.06f}, r * 0.96f, P::SHADOW);
    // The rim disc shows only between 0.86 and 0.92 of the radius, so symbols should stay within
    // 0.86 to keep off it.
    p.FillCircle(c, r * 0.92f, P::RIM);
    p.FillEllipse(c, {r * 0.86f, r * 0.86f}, P::PANEL_TOP, P::PANEL_BOTTOM);
}

void Gear(Painter& p, const Sprite& s, Color) {
    Face(p, s);
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y) * 0.5f;
    constexpr int TEETH = 8;
    for (int i = 0; i < TEETH; ++i) {
        // Eight teeth stand 45 degrees apart; `side` is `dir` turned a quarter turn, which gives
        // each tooth its width.
        const float a = static_cast<float>(i) * 360.0f / TEETH * Mathf::Deg2Rad;
        const Vector2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        std::array<Vector2, 4> tooth{
            {c + dir * r * 0.8f - side * r * 0.22f, c + dir * r * 1.2f - side * r * 0.16f,
             c + dir * r * 1.2f + side * r * 0.16f, c + dir * r * 0.8f + side * r * 0.22f}};
        p.FillConvex(tooth, P::TEXT);
    }
    // Covers the teeth's roots, which start at 0.8 r, so they join the wheel without a gap. The
    // hole is not cut out but painted over in a colour of the face.
    p.FillCircle(c, r * 0.9f, P::TEXT);
    p.FillCircle(c, r * 0.38f, P::PANEL_BOTTOM);
}

void Crown(Painter& p, const Sprite& s, Color) {
    Face(p, s);
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y) * 0.55f;
    std::array<Vector2, 7> crown{{{c.x - r, c.y - r * 0.55f},
                                  {c.x - r, c.y + r * 0.55f},
                                  {c.x - r * 0.45f, c.y},
                                  {c.x, c.y + r * 0.75f},
                                  {c.x + r * 0.45f, c.y},
                                  {c.x + r, c.y + r * 0.55f},
                                  {c.x + r, c.y - r * 0.55f}}};
    // The notches between the points make this outline concave, so it needs FillPolygon rather
    // than FillConvex.
    p.FillPolygon(crown, P::GOLD);
    // The band's top, at -0.47 r, overlaps the crown's base at -0.55 r, so no face shows between
    // them.
    p.FillRect({c.x - r, c.y - r * 0.75f, 2 * r, r * 0.28f}, P::GOLD_DARK);
    for (float x : {-0.5f, 0.0f, 0.5f}) p.FillCircle({c.x + x * r, c.y - r * 0.6f}, r * 0.09f, P::DANGER);
}

void FishIcon(Painter& p, const Sprite& s, Color) {
    Face(p, s);
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y) * 0.5f;
    std::array<Vector2, 3> tail{
        {{c.x - r * 0.55f, c.y}, {c.x - r * 1.15f, c.y + r * 0.55f}, {c.x - r * 1.15f, c.y - r * 0.55f}}};
    // Painted before the body, which then hides the tail's tip: the tip is at -0.55 r and the body
    // reaches back to -0.7 r.
    p.FillConvex(tail, P::ACTION_DARK);
    p.FillEllipse({c.x + r * 0.1f, c.y}, {r * 0.8f, r * 0.5f}, P::ACTION_LIGHT, P::ACTION_DARK);
    p.StrokeLine({c.x + r * 0.8f, c.y + r * 0.05f}, {c.x + r * 1.25f, c.y + r * 0.15f}, r * 0.1f, P::TEXT);
    p.FillCircle({c.x + r * 0.45f, c.y + r * 0.12f}, r * 0.1f, DEEP);
}

void SwordIcon(Painter& p, const Sprite& s, Color) {
    Face(p, s);
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y) * 0.55f;
    // The sword is laid out upright around the origin, then moved and turned as a whole. Restore
    // must follow, or later drawing on this painter would stay turned.
    p.Save();
    p.Translate(c);
    p.Rotate(45);
    std::array<Vector2, 5> edge{{{-r * 0.12f, -r * 0.4f},
                                 {r * 0.12f, -r * 0.4f},
                                 {r * 0.12f, r * 0.85f},
                                 {0, r * 1.1f},
                                 {-r * 0.12f, r * 0.85f}}};
    p.FillConvex(edge, Color{0.88f, 0.95f, 1, 1});
    // Laid over the blade's foot at -0.4 r to hide the joint.
    p.FillRoundedRect({-r * 0.4f, -r * 0.52f, r * 0.8f, r * 0.14f}, r * 0.05f, P::GOLD);
    p.FillRoundedRect({-r * 0.08f, -r * 0.95f, r * 0.16f, r * 0.45f}, r * 0.05f, P::GOLD_DARK);
    p.Restore();
}

void NameField(Painter& p, const Sprite& s, Color) {
    const Rect box = ArtShapes::Inset(ArtShapes::Box(s), 4);
    // Half the height would give fully round ends; the cap of 30 keeps a tall field's corners
    // modest. At a height of 110 the box is 102 high, so 30 wins over 51.
    const float radius = std::min(box.height * 0.5f, 30.0f);
    p.FillRoundedRect(box, radius, P::RIM);
    p.FillRoundedRect(ArtShapes::Inset(box, 4), radius - 4, WELL);
}

void Taken(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y);
    p.FillCircle(c, r * 0.92f, Color{0.1f, 0.5f, 0.2f, 1});
    p.FillCircle(c, r * 0.82f, P::AD_GREEN);
    std::array<Vector2, 3> tick{
        {{c.x - r * 0.42f, c.y}, {c.x - r * 0.1f, c.y - r * 0.32f}, {c.x + r * 0.45f, c.y + r * 0.36f}}};
    p.StrokePolyline(tick, r * 0.16f, P::TEXT);
}

void ProgressBack(Painter& p, const Sprite& s, Color) {
    const Rect box = ArtShapes::Box(s);
    p.FillRoundedRect(box, box.height * 0.5f, P::RIM);
    // Inset and radius shrink by the same 3 units, so the rim keeps an even width round the ends:
    // at a height of 44 the radii are 22 and 19.
    p.FillRoundedRect(ArtShapes::Inset(box, 3), box.height * 0.5f - 3, WELL);
}

void ProgressFill(Painter& p, const Sprite& s, Color) {
    // Inset 5 against the well's 3, so at equal sizes the fill leaves 2 units of the well visible
    // around it.
    const Rect box = ArtShapes::Inset(ArtShapes::Box(s), 5);
    p.FillRoundedRect(box, box.height * 0.5f, P::GOLD_DARK, P::GOLD);
}

// The gold ring round a focused round button.
void IconFocus(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y);
    // At its size of 150 the ring runs at radius 70, just outside the 65 of a 130-unit button.
    p.StrokeEllipse(c, {r - 5, r - 5}, 8, P::GOLD);
    p.StrokeEllipse(c, {r - 1, r - 1}, 2, P::GOLD_DARK);
}

void NewMark(Painter& p, const Sprite& s, Color) {
    const Rect box = ArtShapes::Box(s);
    // Both strokes follow the same rectangle, so the wider dark one must come first or it would
    // cover the gold.
    p.StrokeRect(ArtShapes::Inset(box, 6), 10, P::GOLD_DARK);
    p.StrokeRect(ArtShapes::Inset(box, 6), 6, P::GOLD);
}

}  // namespace

void MenuArt::Register() {
    // The functions scale to the sprite's size, but rims and insets given in plain units do not,
    // so changing a size here also changes how thick they look.
    ArtSprite::Add("menu_sea", {1920, 1080}, Sea);
    ArtSprite::Add("coin", {96, 96}, Coin);
    ArtSprite::Add("icon_settings", {130, 130}, Gear);
    ArtSprite::Add("icon_collection", {130, 130}, Crown);
    ArtSprite::Add("icon_fish_shop", {130, 130}, FishIcon);
    ArtSprite::Add("icon_sword_shop", {130, 130}, SwordIcon);
    ArtSprite::Add("name_field", {560, 110}, NameField);
    ArtSprite::Add("booster_taken", {80, 80}, Taken);
    ArtSprite::Add("progress_back", {400, 44}, ProgressBack);
    ArtSprite::Add("progress_fill", {400, 44}, ProgressFill);
    ArtSprite::Add("new_mark", {200, 300}, NewMark);
    ArtSprite::Add("icon_focus", {150, 150}, IconFocus);
}

}  // namespace game
