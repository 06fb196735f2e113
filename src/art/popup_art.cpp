/*
 * Draws the sprites of popups, buttons, the revive ring, the transition jaws and the reward glow,
 * and registers each drawing under its name with a size. Every drawing works from the sprite's
 * current size in a box starting at (0, 0), y up, and keeps nothing between calls. The panel, the
 * two button plates and the pause icon pass through one rounded-plate helper, and both jaws share
 * a function told which edge bites.
 */
#include "art/popup_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/art_shapes.h"
#include "art/art_sprite.h"
#include "art/ui_palette.h"

namespace game {

using namespace engine;

namespace {

using P = UiPalette;

constexpr float MAX_CORNER = 36;
// Half the shorter side, capped at 36, so that opposite corners never overlap: a 416 by 146 box
// gets 36, a box 60 high gets 30.
float Corner(const Rect& r) { return std::min({r.width * 0.5f, r.height * 0.5f, MAX_CORNER}); }

void Rounded(Painter& p, const Rect& box, Color bottom, Color top, Color rim) {
    ArtShapes::Plate(p, box, bottom, top, rim, MAX_CORNER);
}

void Panel(Painter& p, const Sprite& s, Color) {
    Rounded(p, ArtShapes::Inset(ArtShapes::Box(s), 8), Color{0.03f, 0.12f, 0.24f, 0.94f},
            Color{0.08f, 0.24f, 0.4f, 0.94f}, P::RIM);
}

void Primary(Painter& p, const Sprite& s, Color) {
    Rounded(p, ArtShapes::Inset(ArtShapes::Box(s), 6), P::ACTION_DARK, P::ACTION_LIGHT,
            Color{1, 0.93f, 0.75f, 0.9f});
}

void Secondary(Painter& p, const Sprite& s, Color) {
    Rounded(p, ArtShapes::Inset(ArtShapes::Box(s), 6), P::PANEL_BOTTOM, P::PANEL_TOP,
            Color{0.85f, 0.95f, 1, 0.7f});
}

void Focus(Painter& p, const Sprite& s, Color) {
    const Rect box = ArtShapes::Box(s);
    // The inner plate loses 3 units from both its box and its radius, which keeps the dark edge
    // evenly wide round the corners: at 416 by 146 the radii are 42 and 39.
    p.FillRoundedRect(box, Corner(box) + 6, P::GOLD_DARK);
    p.FillRoundedRect(ArtShapes::Inset(box, 3), Corner(box) + 3, P::GOLD);
}

void AdBadge(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y);
    p.FillCircle(c + Vector2{0, -r * 0.08f}, r * 0.96f, P::SHADOW);
    p.FillEllipse(c, {r * 0.92f, r * 0.92f}, Color{0.55f, 0.95f, 0.6f, 1}, P::AD_GREEN);
    // Corners in radii from the centre. The point reaches 0.46 right and the back 0.28 left, so
    // the corners average x = -0.03 and the triangle looks centred in the disc.
    std::array<Vector2, 3> play{{{-0.28f, 0.42f}, {0.46f, 0}, {-0.28f, -0.42f}}};
    for (Vector2& v : play) v = c + v * r;
    p.FillPolygon(play, P::TEXT);
}

void Pause(Painter& p, const Sprite& s, Color) {
    const Rect box = ArtShapes::Inset(ArtShapes::Box(s), 4);
    Rounded(p, box, P::PANEL_BOTTOM, P::PANEL_TOP, P::RIM);
    // The bars lie 0.6 to 1.6 bar widths either side of the centre, a gap of 1.2 widths. At 120
    // units the inset box is 112, a bar 15.7 and the gap 18.8.
    const float w = box.width * 0.14f, h = box.height * 0.46f;
    const Vector2 c = s.size * 0.5f;
    p.FillRoundedRect({c.x - w * 1.6f, c.y - h / 2, w, h}, w * 0.3f, P::TEXT);
    p.FillRoundedRect({c.x + w * 0.6f, c.y - h / 2, w, h}, w * 0.3f, P::TEXT);
}

// The countdown ring is a filled disc shown radially: the part left is drawn, a dark disc covers its middle.
void Ring(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y);
    p.FillEllipse(c, {r, r}, P::GOLD, Color{1, 0.95f, 0.6f, 1});
}

void RingBack(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y);
    p.FillCircle(c, r, Color{0.02f, 0.06f, 0.14f, 0.9f});
}

// A jaw of the transition mask: a deep shark-grey plate, lighter toward its bite, with a row of white teeth
// along the edge that meets the other jaw (`teethUp`: the bite is the top edge).
void Jaw(Painter& p, const Sprite& s, bool teethUp) {
    const Rect box = ArtShapes::Box(s);
    const float tooth = PopupArt::JAW_TOOTH_WIDTH;
    // The height where plate and teeth meet: in a box 1300 high it is 1228 when the top edge bites
    // and 72 when the bottom does.
    const float edge = teethUp ? box.height - PopupArt::JAW_TOOTH_DEPTH : PopupArt::JAW_TOOTH_DEPTH;
    const Color deep{0.09f, 0.13f, 0.2f, 1}, light{0.3f, 0.38f, 0.48f, 1};
    const Rect plate = teethUp ? Rect{0, 0, box.width, edge} : Rect{0, edge, box.width, box.height - edge};
    p.FillRoundedRect(plate, 0, teethUp ? deep : light, teethUp ? light : deep);
    // Teeth keep their width whatever the sprite's, so a wider jaw gets more of them. At 3000
    // units the 34th starts at 2970 and runs past the right edge, leaving no gap there.
    for (float x = 0; x < box.width; x += tooth) {
        std::array<Vector2, 3> t{{{x, edge}, {x + tooth, edge}, {x + tooth / 2, teethUp ? box.height : 0}}};
        p.FillPolygon(t, Color{0.96f, 0.96f, 0.92f, 1});
    }
}

// The light behind a reward: a soft gold glow with twelve rays fading out toward the edge, drawn to turn
// slowly behind whatever is won.
void RewardLight(Painter& p, const Sprite& s, Color) {
    constexpr int RAYS = 12;
    constexpr float HALF_WIDTH = 0.11f;  // of a ray's angle, in radians either side
    const Vector2 c = s.size * 0.5f;
    const float r = std::min(c.x, c.y);
    const Color core{1, 0.86f, 0.4f, 0.55f}, edge{1, 0.8f, 0.25f, 0};
    // Rays start 30 degrees apart and are 0.22 radians (about 12.6 degrees) wide, so clear gaps of
    // some 17 degrees remain between them.
    for (int i = 0; i < RAYS; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / RAYS;
        std::array<Vector2, 3> ray{{c, c + Vector2{std::cos(a - HALF_WIDTH), std::sin(a - HALF_WIDTH)} * r,
                                    c + Vector2{std::cos(a + HALF_WIDTH), std::sin(a + HALF_WIDTH)} * r}};
        std::array<Color, 3> shade{{core, edge, edge}};
        p.FillConvex(ray, shade);
    }
    // Painted last, so the soft glow covers the narrow points where the rays meet.
    p.FillEllipse(c, {r * 0.55f, r * 0.55f}, Color{1, 0.92f, 0.6f, 0.6f}, edge);
}

// The upper jaw bites downward, so its teeth line the bottom edge of its box.
void JawTop(Painter& p, const Sprite& s, Color) { Jaw(p, s, false); }
void JawBottom(Painter& p, const Sprite& s, Color) { Jaw(p, s, true); }

}  // namespace

void PopupArt::Register() {
    ArtSprite::Add("popup_panel", {1000, 640}, Panel);
    ArtSprite::Add("button_primary", {400, 130}, Primary);
    ArtSprite::Add("button_secondary", {400, 130}, Secondary);
    // Sixteen units larger than the buttons both ways, which leaves 8 units of rim on each side
    // when centred behind one.
    ArtSprite::Add("button_focus", {416, 146}, Focus);
    ArtSprite::Add("ad_badge", {80, 80}, AdBadge);
    ArtSprite::Add("icon_pause", {120, 120}, Pause);
    ArtSprite::Add("revive_ring", {320, 320}, Ring);
    ArtSprite::Add("revive_ring_back", {320, 320}, RingBack);
    ArtSprite::Add("mask_top", {3000, 1300}, JawTop);
    ArtSprite::Add("mask_bottom", {3000, 1300}, JawBottom);
    ArtSprite::Add("reward_light", {600, 600}, RewardLight);
}

}  // namespace game
