/*
 * Paints the shop's plates, switches and icons and adds them to ArtSprite by name. Item and the
 * two tabs go through the local Plate helper, which fixes the largest corner radius, and Package
 * starts from Item's plate and builds a chest on it. Overlapping shapes depend on paint order:
 * shadows go first, and later shapes hide the parts of earlier ones that should not show.
 */
#include "art/shop_art.h"

#include <algorithm>
#include <array>

#include "art/art_shapes.h"
#include "art/art_sprite.h"
#include "art/ui_palette.h"

namespace game {

using namespace engine;

namespace {

using P = UiPalette;

constexpr float MAX_CORNER = 30;
// Caps the radius at half the shorter side so opposite corners can't overlap: a box 200 by 40 gets
// 20, one 340 by 440 gets 30.
float Corner(const Rect& r) { return std::min({r.width * 0.5f, r.height * 0.5f, MAX_CORNER}); }

void Plate(Painter& p, const Rect& box, Color bottom, Color top, Color rim) {
    ArtShapes::Plate(p, box, bottom, top, rim, MAX_CORNER);
}

void Item(Painter& p, const Sprite& s, Color) {
    Plate(p, ArtShapes::Inset(ArtShapes::Box(s), 6), Color{0.03f, 0.12f, 0.24f, 0.92f},
          Color{0.1f, 0.28f, 0.45f, 0.92f}, P::RIM);
}

// The grey veil over an item that is neither unlocked nor owned.
void Veil(Painter& p, const Sprite& s, Color) {
    // Inset by 10 against the item plate's 6, so the veil stays just inside the plate when both
    // are drawn at the same place.
    const Rect box = ArtShapes::Inset(ArtShapes::Box(s), 10);
    p.FillRoundedRect(box, Corner(box), Color{0.35f, 0.38f, 0.42f, 0.62f});
}

// A padlock: a gold body with a keyhole under a steel shackle.
void Lock(Painter& p, const Sprite& s, Color) {
    const float w = s.size.x, h = s.size.y;
    // The shackle is a whole ring, its lower part hidden by the body painted after it. At height
    // 120 the ring's path runs from y = 45.6 to 103.2 and the body's top is at 67.2.
    const Vector2 c{w * 0.5f, h * 0.62f};
    p.StrokeEllipse(c, {w * 0.24f, h * 0.24f}, w * 0.09f, Color{0.78f, 0.84f, 0.9f, 1});
    const Rect body{w * 0.14f, h * 0.06f, w * 0.72f, h * 0.5f};
    p.FillRoundedRect({body.x + 2, body.y - 4, body.width, body.height}, w * 0.1f, P::SHADOW);
    p.FillRoundedRect(body, w * 0.1f, P::GOLD_DARK, P::GOLD);
    p.FillCircle({w * 0.5f, h * 0.36f}, w * 0.08f, Color{0.25f, 0.15f, 0.02f, 1});
    std::array<Vector2, 3> slot{{{w * 0.45f, h * 0.34f}, {w * 0.55f, h * 0.34f}, {w * 0.5f, h * 0.16f}}};
    p.FillPolygon(slot, Color{0.25f, 0.15f, 0.02f, 1});
}

// The select button: a round switch, a gold tick when chosen, an empty ring when not.
void Selected(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    // The 4 units taken off leave room for the shadow below: at 110 the radius is 51, and the
    // shadow, centred at y = 51, just reaches the bottom edge.
    const float r = std::min(c.x, c.y) - 4;
    p.FillCircle(c + Vector2{0, -4}, r, P::SHADOW);
    p.FillEllipse(c, {r, r}, P::ACTION_LIGHT, P::ACTION_DARK);
    std::array<Vector2, 3> tick{
        {{c.x - r * 0.5f, c.y}, {c.x - r * 0.12f, c.y - r * 0.4f}, {c.x + r * 0.55f, c.y + r * 0.42f}}};
    p.StrokePolyline(tick, r * 0.2f, P::TEXT);
}

void Unselected(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    // The same radius as the chosen state, so the switch keeps its size when it changes.
    const float r = std::min(c.x, c.y) - 4;
    p.FillCircle(c, r, Color{0.03f, 0.12f, 0.24f, 0.85f});
    p.StrokeEllipse(c, {r - 3, r - 3}, 6, Color{0.6f, 0.88f, 1.0f, 0.8f});
}

void TabOn(Painter& p, const Sprite& s, Color) {
    Plate(p, ArtShapes::Inset(ArtShapes::Box(s), 6), P::ACTION_DARK, P::ACTION_LIGHT,
          Color{1, 0.93f, 0.75f, 0.9f});
}

void TabOff(Painter& p, const Sprite& s, Color) {
    Plate(p, ArtShapes::Inset(ArtShapes::Box(s), 6), P::PANEL_BOTTOM, P::PANEL_TOP,
          Color{0.85f, 0.95f, 1, 0.5f});
}

// The package card: a closed treasure chest on a navy plate, wrapped in a ribbon, waiting to be filled.
void Package(Painter& p, const Sprite& s, Color) {
    Item(p, s, Color::white());
    const float w = s.size.x, h = s.size.y;
    const Rect chest{w * 0.22f, h * 0.3f, w * 0.56f, h * 0.32f};
    const Color wood{0.45f, 0.24f, 0.1f, 1}, woodLight{0.66f, 0.38f, 0.16f, 1};
    p.FillRoundedRect({chest.x + 4, chest.y - 8, chest.width, chest.height}, 14, P::SHADOW);
    p.FillRoundedRect(chest, 14, wood, woodLight);
    // The lid overlaps the chest's top and overhangs it by 8 on both sides. It starts at 0.72 of
    // the chest's height and is 0.5 tall, so it ends at 1.22, the height given to the gold strap
    // below.
    p.FillRoundedRect({chest.x - 8, chest.y + chest.height * 0.72f, chest.width + 16, chest.height * 0.5f},
                      24, woodLight, Color{0.8f, 0.5f, 0.22f, 1});
    p.FillRect({w * 0.47f, chest.y, w * 0.06f, chest.height * 1.22f}, P::GOLD);
    p.FillRoundedRect({w * 0.44f, chest.y + chest.height * 0.55f, w * 0.12f, chest.height * 0.34f}, 8,
                      P::GOLD_DARK, P::GOLD);
    for (float x : {0.3f, 0.7f}) p.FillCircle({w * x, h * 0.78f}, w * 0.018f, Color{1, 1, 0.85f, 0.9f});
}

}  // namespace

// Pictures that replace or cover one another share a size: item and veil, the two select states,
// the two tabs.
void ShopArt::Register() {
    ArtSprite::Add("shop_item", {360, 460}, Item);
    ArtSprite::Add("shop_veil", {360, 460}, Veil);
    ArtSprite::Add("shop_lock", {96, 120}, Lock);
    ArtSprite::Add("select_on", {110, 110}, Selected);
    ArtSprite::Add("select_off", {110, 110}, Unselected);
    ArtSprite::Add("tab_on", {320, 120}, TabOn);
    ArtSprite::Add("tab_off", {320, 120}, TabOff);
    ArtSprite::Add("package_card", {600, 520}, Package);
}

}  // namespace game
