/*
 * Paints the HUD's panels, bars, icons, stick and buttons from vector shapes. Register ties a
 * sprite name and size to a drawing function, which takes its box or its DiscOf circle from the
 * sprite and paints back to front, so later calls cover earlier ones. Heights grow upwards:
 * shadows are shifted to a smaller y and shines sit at a larger one. Most measures are fractions
 * of the box or radius, while a few insets and offsets are fixed. The functions share no state of
 * their own, and they ignore the colour they are passed.
 */
#include "art/hud_art.h"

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

// Measured on the shorter side, so a fraction of 0.5 gives fully round ends: a 420 by 40 box
// yields 20.
float Radius(const Rect& r, float fraction) { return std::min(r.width, r.height) * fraction; }

// Where a round icon sits: the middle of the sprite's box and the radius of the largest circle there.
struct Disc {
    Vector2 c;
    float r;
};

// A 64 by 64 icon gives the centre (32, 32) and the radius 32. In an oblong sprite the shorter
// side decides, so the circle still fits.
Disc DiscOf(const Sprite& s) {
    Vector2 c = s.size * 0.5f;
    return {c, std::min(c.x, c.y)};
}

// A rounded translucent panel with a sheen on its upper half and a soft drop shadow, at any size.
void Panel(Painter& p, const Sprite& s, Color) {
    Rect box = ArtShapes::Box(s);
    // The cap keeps big panels from turning into pills: a 200 by 80 box would otherwise get 40. A
    // box whose shorter side is under 44 still has fully round ends.
    float radius = std::min(Radius(box, 0.5f), 22.0f);
    p.FillRoundedRect({box.x + 3, box.y - 5, box.width, box.height}, radius, Color{0, 0, 0, 0.25f});
    p.FillRoundedRect(box, radius, UiPalette::PANEL_BOTTOM, UiPalette::PANEL_TOP);
    // The sheen fades in from nothing at its lower edge and ends at 0.95 of the height (0.55 +
    // 0.4), just short of the panel's top.
    p.FillRoundedRect({box.x + 6, box.y + box.height * 0.55f, box.width - 12, box.height * 0.4f},
                      radius * 0.8f, Color{1, 1, 1, 0}, Color{1, 1, 1, 0.08f});
}

// The mana bar's trough: a dark rounded groove.
void BarBack(Painter& p, const Sprite& s, Color) {
    Rect box = ArtShapes::Box(s);
    float radius = Radius(box, 0.5f);
    p.FillRoundedRect(box, radius, Color{0.02f, 0.06f, 0.14f, 0.85f});
    // The radius shrinks by the same 3 as the inset, so the rim keeps an even width round the
    // ends: 20 outside and 17 inside for a box 40 high.
    p.FillRoundedRect(ArtShapes::Inset(box, 3), radius - 3, Color{0.05f, 0.14f, 0.26f, 0.9f},
                      Color{0.02f, 0.08f, 0.16f, 0.9f});
}

// The mana itself: a bright pill with a shine along its top.
void BarFill(Painter& p, const Sprite& s, Color) {
    // One more than the groove's inset of 3, so a thin line of the trough stays visible around the
    // mana when both bars have the same size.
    Rect box = ArtShapes::Inset(ArtShapes::Box(s), 4);
    float radius = Radius(box, 0.5f);
    p.FillRoundedRect(box, radius, UiPalette::MANA_LOW, UiPalette::MANA_HIGH);
    // The shine starts 0.6 of the radius in from each end to stay clear of the round caps. Its own
    // radius, 0.14 of the height, is half its thickness of 0.28, which makes it a pill too.
    p.FillRoundedRect(
        {box.x + radius * 0.6f, box.y + box.height * 0.55f, box.width - radius * 1.2f, box.height * 0.28f},
        box.height * 0.14f, Color{1, 1, 1, 0.45f});
}

// The hands stand at three o'clock, the long one up and the short one to the right. The red hub is
// painted last to cover the point where they meet.
void Clock(Painter& p, const Sprite& s, Color) {
    auto [c, radius] = DiscOf(s);
    float r = radius * 0.9f;
    p.FillCircle(c, r, Color{0.95f, 0.97f, 1, 1});
    p.StrokeEllipse(c, {r, r}, r * 0.16f, Color{0.2f, 0.45f, 0.7f, 1});
    p.StrokeLine(c, c + Vector2{0, r * 0.62f}, r * 0.14f, Color{0.1f, 0.18f, 0.3f, 1});
    p.StrokeLine(c, c + Vector2{r * 0.45f, 0}, r * 0.14f, Color{0.1f, 0.18f, 0.3f, 1});
    p.FillCircle(c, r * 0.1f, UiPalette::DANGER);
}

// Two crossed blades: the kill counter's badge.
void CrossedSwords(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    for (float turn : {45.0f, -45.0f}) {
        // Each blade is drawn along the x axis around the origin and then turned. Without Save and
        // Restore the second pass would add its shift and its -45 degrees to the first, leaving
        // that blade level and off centre.
        p.Save();
        p.Translate(c);
        p.Rotate(turn);
        std::array<Vector2, 4> blade{
            {{-r * 0.85f, -r * 0.1f}, {r * 0.65f, -r * 0.1f}, {r * 0.9f, 0}, {r * 0.65f, r * 0.1f}}};
        // The fifth corner completes the square hilt end; the blade's point is the corner at 0.9
        // of the radius.
        std::array<Vector2, 5> outline{{blade[0], blade[1], blade[2], blade[3], {-r * 0.85f, r * 0.1f}}};
        p.FillPolygon(outline, Color{0.86f, 0.9f, 0.95f, 1});
        p.StrokeLine({-r * 0.8f, r * 0.02f}, {r * 0.7f, r * 0.02f}, r * 0.04f, Color{1, 1, 1, 1});
        p.FillRect({-r * 0.62f, -r * 0.28f, r * 0.1f, r * 0.56f}, UiPalette::GOLD);
        p.FillRect({-r * 0.95f, -r * 0.07f, r * 0.33f, r * 0.14f}, UiPalette::GOLD_DARK);
        p.Restore();
    }
}

// A golden key lying diagonally: bow at the lower left, bit at the upper right.
void Key(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    p.Save();
    // Translate comes before Rotate so that the key, laid out level around the origin, turns about
    // the middle of the icon.
    p.Translate(c);
    p.Rotate(40);
    p.FillCircle({-r * 0.5f, 0}, r * 0.38f, UiPalette::GOLD_DARK);
    p.FillCircle({-r * 0.5f, 0}, r * 0.3f, UiPalette::GOLD);
    p.FillCircle({-r * 0.5f, 0}, r * 0.13f, UiPalette::GOLD_DARK);
    p.FillRect({-r * 0.2f, -r * 0.09f, r * 1.05f, r * 0.18f}, UiPalette::GOLD);
    // Both teeth end at -0.06 of the radius, slightly inside the shaft, whose lower edge is at
    // -0.09, so no gap shows between them.
    p.FillRect({r * 0.55f, -r * 0.36f, r * 0.13f, r * 0.3f}, UiPalette::GOLD);
    p.FillRect({r * 0.3f, -r * 0.3f, r * 0.12f, r * 0.24f}, UiPalette::GOLD);
    p.StrokeLine({-r * 0.15f, r * 0.05f}, {r * 0.8f, r * 0.05f}, r * 0.04f, Color{1, 0.95f, 0.7f, 1});
    p.Restore();
}

// The slot a key sits in: a dark round socket.
void KeySlot(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    p.FillCircle(c, r, Color{0.02f, 0.08f, 0.16f, 0.8f});
    p.StrokeEllipse(c, {r * 0.94f, r * 0.94f}, r * 0.08f, UiPalette::RIM);
}

// The boss warning banner: a red ribbon with a skull and the warning.
void BossBanner(Painter& p, const Sprite& s, Color) {
    Rect box = ArtShapes::Box(s);
    float h = box.height;
    // The corners run from the left point along the bottom, then back along the top. The shades
    // pair with them by index, so a change of order in one list needs the same change in the
    // other; the last two, at the top, are the brightest.
    std::array<Vector2, 6> ribbon{{{0, h * 0.5f},
                                   {h * 0.35f, 0},
                                   {box.width - h * 0.35f, 0},
                                   {box.width, h * 0.5f},
                                   {box.width - h * 0.35f, h},
                                   {h * 0.35f, h}}};
    std::array<Color, 6> shade{Color{0.45f, 0.02f, 0.04f, 0.95f}, Color{0.5f, 0.02f, 0.04f, 0.95f},
                               Color{0.5f, 0.02f, 0.04f, 0.95f},  Color{0.45f, 0.02f, 0.04f, 0.95f},
                               Color{0.85f, 0.1f, 0.1f, 0.95f},   Color{0.85f, 0.1f, 0.1f, 0.95f}};
    p.FillConvex(ribbon, shade);
    p.StrokePolyline(ribbon, 4, Color{1, 0.75f, 0.3f, 1}, true);
    p.Text("BOSS IS COMING!", {box.width * 0.5f, h * 0.5f}, h * 0.46f, Color{1, 0.95f, 0.85f, 1},
           TextAlignment::Center, TextRun::FONT_BOLD);
}

// A red glow around the screen's edges, clear in the middle.
void DangerFrame(Painter& p, const Sprite& s, Color) {
    Rect box = ArtShapes::Box(s);
    // The shorter side sets the depth of the glow on all four edges: about 173 for a 1920 by 1080
    // box.
    float edge = std::min(box.width, box.height) * 0.16f;
    Color solid{UiPalette::DANGER.r, UiPalette::DANGER.g, UiPalette::DANGER.b, 0.55f};
    Color clear{UiPalette::DANGER.r, UiPalette::DANGER.g, UiPalette::DANGER.b, 0};
    // The four colours go bottom left, bottom right, top right, top left, so the solid pair must
    // lie on the screen's edge in each strip. The strips overlap in the corners, where the glow is
    // denser.
    p.FillGradientRect({0, 0, box.width, edge}, solid, solid, clear, clear);
    p.FillGradientRect({0, box.height - edge, box.width, edge}, clear, clear, solid, solid);
    p.FillGradientRect({0, 0, edge, box.height}, solid, clear, clear, solid);
    p.FillGradientRect({box.width - edge, 0, edge, box.height}, clear, solid, solid, clear);
}

// The stick's base: a translucent ring with direction marks.
void StickBase(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    p.FillEllipse(c, {r, r}, Color{0.05f, 0.2f, 0.35f, 0.2f}, Color{0.05f, 0.2f, 0.35f, 0.45f});
    p.StrokeEllipse(c, {r * 0.97f, r * 0.97f}, r * 0.05f, Color{0.8f, 0.95f, 1, 0.5f});
    for (int i = 0; i < 4; ++i) {
        // Quarter turns give right, up, left and down. The vector `side` is the direction turned
        // by 90 degrees and spreads the base of the triangle, whose tip at 0.86 points outwards
        // from a base at 0.72.
        float a = Mathf::PI / 2 * static_cast<float>(i);
        Vector2 d{std::cos(a), std::sin(a)};
        Vector2 side{-d.y, d.x};
        p.FillTriangle(c + d * (r * 0.86f), c + d * (r * 0.72f) + side * (r * 0.09f),
                       c + d * (r * 0.72f) - side * (r * 0.09f), Color{0.85f, 0.95f, 1, 0.6f});
    }
}

// The stick's knob: a glossy ball.
void StickKnob(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    p.FillCircle(c + Vector2{0, -r * 0.08f}, r, Color{0, 0, 0, 0.25f});
    p.FillEllipse(c, {r * 0.92f, r * 0.92f}, Color{0.75f, 0.92f, 1, 0.95f}, Color{0.2f, 0.55f, 0.85f, 0.95f});
    p.FillEllipse(c + Vector2{-r * 0.25f, r * 0.3f}, {r * 0.35f, r * 0.22f}, Color{1, 1, 1, 0.7f},
                  Color{1, 1, 1, 0});
}

// The boost button: an amber disc with a lightning bolt.
void BoostButton(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    p.FillCircle(c + Vector2{0, -r * 0.06f}, r, Color{0, 0, 0, 0.3f});
    p.FillEllipse(c, {r * 0.94f, r * 0.94f}, Color{1, 0.85f, 0.35f, 0.95f},
                  Color{0.95f, 0.45f, 0.05f, 0.95f});
    p.StrokeEllipse(c, {r * 0.9f, r * 0.9f}, r * 0.06f, Color{1, 0.95f, 0.8f, 0.9f});
    std::array<Vector2, 6> bolt{
        {{0.12f, 0.62f}, {-0.3f, -0.05f}, {-0.02f, -0.05f}, {-0.14f, -0.62f}, {0.3f, 0.1f}, {0.02f, 0.1f}}};
    // The bolt is written in units of the radius around the origin. The loop takes references
    // because the polygon is filled from these same points once they are moved into place.
    for (Vector2& v : bolt) v = c + v * r;
    p.FillPolygon(bolt, Color{1, 1, 1, 1});
}

// Start-boost badges: a round badge of `ring` colour behind each symbol.
void Badge(Painter& p, Vector2 c, float r, Color ring) {
    // The shadow and the disc cover what lies under them, so a caller paints its symbol after
    // this.
    p.FillCircle(c + Vector2{0, -r * 0.06f}, r, Color{0, 0, 0, 0.3f});
    p.FillEllipse(c, {r * 0.95f, r * 0.95f}, Color::Lerp(ring, Color::white(), 0.35f), ring);
}

void ShieldBadge(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    Badge(p, c, r, Color{0.15f, 0.55f, 0.9f, 1});
    std::array<Vector2, 6> crest{
        {{-0.4f, 0.45f}, {0, 0.55f}, {0.4f, 0.45f}, {0.36f, -0.05f}, {0, -0.55f}, {-0.36f, -0.05f}}};
    for (Vector2& v : crest) v = c + v * r;
    p.FillPolygon(crest, Color{0.92f, 0.97f, 1, 1});
    // The stripe has the badge's own colour, so the crest looks split into two halves.
    p.StrokeLine(c + Vector2{0, r * 0.45f}, c + Vector2{0, -r * 0.42f}, r * 0.1f,
                 Color{0.15f, 0.55f, 0.9f, 1});
}

void MagnetBadge(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    Badge(p, c, r, Color{0.85f, 0.2f, 0.25f, 1});
    // A U of thick arc with silver tips pointing up.
    constexpr int STEPS = 10;
    // Holds both edges of the arc as one outline of 22 points, 11 for each edge.
    std::array<Vector2, 2 * (STEPS + 1)> band{};
    for (int i = 0; i <= STEPS; ++i) {
        // Runs from PI to 2 PI, the lower half of the circle, which forms the bend of the U.
        float a = Mathf::PI + Mathf::PI * static_cast<float>(i) / STEPS;
        Vector2 d{std::cos(a), std::sin(a)};
        band[static_cast<size_t>(i)] = c + Vector2{0, -r * 0.05f} + d * (r * 0.5f);
        // The inner edge is filled from the back, so the outline goes out along one edge and
        // returns along the other: step 0 writes slots 0 and 21, step 10 writes 10 and 11. Filled
        // in the same direction, the band would cross itself.
        band[static_cast<size_t>(2 * STEPS + 1 - i)] = c + Vector2{0, -r * 0.05f} + d * (r * 0.22f);
    }
    p.FillPolygon(band, Color{0.98f, 0.95f, 0.95f, 1});
    // The arms continue the bend: they start at the height of its centre and span 0.22 to 0.5 of
    // the radius on either side, the same as the arc's two edges.
    p.FillRect({c.x - r * 0.5f, c.y - r * 0.05f, r * 0.28f, r * 0.45f}, Color{0.98f, 0.95f, 0.95f, 1});
    p.FillRect({c.x + r * 0.22f, c.y - r * 0.05f, r * 0.28f, r * 0.45f}, Color{0.98f, 0.95f, 0.95f, 1});
    // The silver covers the top 0.15 of each arm, from 0.25 up to 0.4, so it has to come after the
    // arms.
    p.FillRect({c.x - r * 0.5f, c.y + r * 0.25f, r * 0.28f, r * 0.15f}, Color{0.6f, 0.65f, 0.72f, 1});
    p.FillRect({c.x + r * 0.22f, c.y + r * 0.25f, r * 0.28f, r * 0.15f}, Color{0.6f, 0.65f, 0.72f, 1});
}

// Each loop's centre is 0.27 of the radius from the middle and its half width is also 0.27, so the
// two meet exactly at the centre.
void ManaBadge(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    Badge(p, c, r, Color{0.1f, 0.35f, 0.85f, 1});
    // An infinity sign: two loops side by side.
    for (float side : {-1.0f, 1.0f})
        p.StrokeEllipse(c + Vector2{side * r * 0.27f, 0}, {r * 0.27f, r * 0.2f}, r * 0.12f,
                        UiPalette::MANA_HIGH);
}

}  // namespace

// The functions scale to the size given here, but the shape of the box matters: round icons need a
// square to fill it, and the trough and its fill share 420 by 40 so that they line up.
void HudArt::Register() {
    ArtSprite::Add("hud_panel", {200, 80}, Panel);
    ArtSprite::Add("hud_bar_back", {420, 40}, BarBack);
    ArtSprite::Add("hud_bar_fill", {420, 40}, BarFill);
    ArtSprite::Add("icon_clock", {64, 64}, Clock);
    ArtSprite::Add("icon_kill", {64, 64}, CrossedSwords);
    ArtSprite::Add("icon_key", {64, 64}, Key);
    ArtSprite::Add("key_slot", {64, 64}, KeySlot);
    ArtSprite::Add("boss_coming", {760, 120}, BossBanner);
    ArtSprite::Add("boss_frame", {1920, 1080}, DangerFrame);
    ArtSprite::Add("stick_base", {320, 320}, StickBase);
    ArtSprite::Add("stick_knob", {140, 140}, StickKnob);
    ArtSprite::Add("boost_button", {220, 220}, BoostButton);
    ArtSprite::Add("boost_shield", {96, 96}, ShieldBadge);
    ArtSprite::Add("boost_magnet", {96, 96}, MagnetBadge);
    ArtSprite::Add("boost_mana", {96, 96}, ManaBadge);
}

}  // namespace game
