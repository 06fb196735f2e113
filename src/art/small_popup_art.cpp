/*
 * Draws the switches, row icons and rating stars, and registers each drawing with ArtSprite::Add
 * under a name and a size. The drawings keep no state: they work out their geometry from the
 * sprite's size on every call, with y growing upward, so shadows sit at a lower y. Icons and stars
 * measure in fractions of the radius from DiscOf, while the switch uses fixed insets. Later fills
 * cover earlier ones, so the order of calls matters.
 */
#include "art/small_popup_art.h"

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

constexpr Color KNOB_LIGHT{1, 1, 1, 1};
constexpr Color KNOB_SHADE{0.78f, 0.85f, 0.92f, 1};
constexpr Color TRACK_OFF_DARK{0.12f, 0.16f, 0.24f, 1};
constexpr Color TRACK_OFF_LIGHT{0.26f, 0.31f, 0.4f, 1};
constexpr Color ICON{0.92f, 0.97f, 1, 1};

// A pill track with the knob at one end: lit green-cyan when on, slate when off.
void Switch(Painter& p, const Sprite& s, bool on) {
    // A 200 by 96 sprite gives the track {6, 10, 188, 76} and radius 38. The insets do not scale,
    // so the height must stay above 36, where the knob's radius reaches 0.
    const Rect track{6, 10, s.size.x - 12, s.size.y - 20};
    const float radius = track.height * 0.5f;
    p.FillRoundedRect({track.x + 3, track.y - 6, track.width, track.height}, radius, P::SHADOW);
    p.FillRoundedRect(track, radius, on ? P::RIM : Color{0.55f, 0.6f, 0.7f, 0.6f});
    // The inset of 4 comes off the radius too: 34 is still half the inner height of 68, so the rim
    // keeps an even width.
    const Rect inner{track.x + 4, track.y + 4, track.width - 8, track.height - 8};
    if (on)
        p.FillRoundedRect(inner, radius - 4, Color{0.1f, 0.6f, 0.3f, 1}, P::AD_GREEN);
    else
        p.FillRoundedRect(inner, radius - 4, TRACK_OFF_DARK, TRACK_OFF_LIGHT);
    const float knobRadius = radius - 8;
    // The knob shares its centre with the track's end cap: x is 156 when on and 44 when off at
    // width 200.
    const Vector2 knob{on ? track.x + track.width - radius : track.x + radius, track.y + radius};
    p.FillCircle(knob + Vector2{0, -4}, knobRadius, P::SHADOW);
    p.FillEllipse(knob, {knobRadius, knobRadius}, KNOB_SHADE, KNOB_LIGHT);
}

void SwitchOn(Painter& p, const Sprite& s, Color) { Switch(p, s, true); }
void SwitchOff(Painter& p, const Sprite& s, Color) { Switch(p, s, false); }

struct Disc {
    Vector2 centre;
    float radius;
};
// The shorter side sets the radius, so drawings keep their proportions on an oblong sprite; 96 by
// 96 gives radius 48.
Disc DiscOf(const Sprite& s) { return {s.size * 0.5f, std::min(s.size.x, s.size.y) * 0.5f}; }

// A beamed pair of eighth notes.
void Music(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    const float stem = r * 0.09f;
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 head = c + Vector2{side * r * 0.38f - r * 0.1f, -r * 0.45f};
        p.FillEllipse(head, {r * 0.24f, r * 0.18f}, ICON);
        p.FillRect({head.x + r * 0.16f, head.y, stem, r * 0.95f}, ICON);
    }
    // The beam spans the stems' outer edges, from -0.32r to 0.53r (0.28r + 0.16r + 0.09r), and
    // covers their tops at 0.5r; moving the heads or stems means moving these corners.
    std::array<Vector2, 4> beam{{{c.x - r * 0.32f, c.y + r * 0.5f},
                                 {c.x + r * 0.53f, c.y + r * 0.62f},
                                 {c.x + r * 0.53f, c.y + r * 0.38f},
                                 {c.x - r * 0.32f, c.y + r * 0.26f}}};
    p.FillConvex(beam, ICON);
}

// A speaker with two sound waves.
void Sound(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    p.FillRect({c.x - r * 0.75f, c.y - r * 0.22f, r * 0.3f, r * 0.44f}, ICON);
    std::array<Vector2, 4> cone{{{c.x - r * 0.45f, c.y - r * 0.22f},
                                 {c.x - r * 0.05f, c.y - r * 0.6f},
                                 {c.x - r * 0.05f, c.y + r * 0.6f},
                                 {c.x - r * 0.45f, c.y + r * 0.22f}}};
    p.FillConvex(cone, ICON);
    for (float reach : {0.35f, 0.62f}) {
        constexpr int STEPS = 8;
        std::array<Vector2, STEPS + 1> arc{};
        for (int i = 0; i <= STEPS; ++i) {
            // Nine points split the sweep from -0.9 to 0.9 radians into eight pieces; i = 4 gives
            // 0, straight to the right.
            const float a = -0.9f + 1.8f * static_cast<float>(i) / STEPS;
            arc[static_cast<size_t>(i)] =
                c + Vector2{std::cos(a), std::sin(a)} * (r * reach) + Vector2{r * 0.05f, 0};
        }
        p.StrokePolyline(arc, r * 0.1f, ICON);
    }
}

// A phone with shake marks on both sides.
void Haptic(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    const Rect phone{c.x - r * 0.3f, c.y - r * 0.62f, r * 0.6f, r * 1.24f};
    p.FillRoundedRect(phone, r * 0.12f, ICON);
    p.FillRoundedRect(
        {phone.x + r * 0.08f, phone.y + r * 0.16f, phone.width - r * 0.16f, phone.height - r * 0.34f},
        r * 0.05f, Color{0.1f, 0.22f, 0.38f, 1});
    for (float side : {-1.0f, 1.0f})
        for (float dy : {-0.22f, 0.22f})
            p.StrokeLine(c + Vector2{side * r * 0.48f, r * (dy - 0.1f)},
                         c + Vector2{side * r * 0.7f, r * (dy + 0.1f)}, r * 0.09f, ICON);
}

// A lightning bolt: the rush of a boost.
void Rush(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    std::array<Vector2, 6> bolt{
        {{0.15f, 0.8f}, {-0.45f, -0.05f}, {-0.02f, -0.05f}, {-0.2f, -0.8f}, {0.45f, 0.1f}, {0.02f, 0.1f}}};
    // The corners are written for a circle of radius 1 around the origin: at 96 by 96, {0.15, 0.8}
    // becomes (55.2, 86.4). The outline is concave, so it needs FillPolygon rather than
    // FillConvex.
    for (Vector2& v : bolt) v = c + v * r;
    p.FillPolygon(bolt, P::GOLD);
}

// A gamepad's cross and two buttons.
void Controls(Painter& p, const Sprite& s, Color) {
    auto [c, r] = DiscOf(s);
    p.FillRoundedRect({c.x - r * 0.85f, c.y - r * 0.45f, r * 1.7f, r * 0.9f}, r * 0.4f, ICON);
    const Color dark{0.1f, 0.22f, 0.38f, 1};
    p.FillRect({c.x - r * 0.6f, c.y - r * 0.07f, r * 0.4f, r * 0.14f}, dark);
    p.FillRect({c.x - r * 0.47f, c.y - r * 0.2f, r * 0.14f, r * 0.4f}, dark);
    p.FillCircle(c + Vector2{r * 0.32f, -r * 0.1f}, r * 0.1f, P::ACTION_DARK);
    p.FillCircle(c + Vector2{r * 0.55f, r * 0.1f}, r * 0.1f, P::AD_GREEN);
}

// A rounded five-pointed star: gold with a dark edge and a sheen when lit, a dim slate outline when not.
void Star(Painter& p, const Sprite& s, bool lit) {
    // Plain locals: the browser build's compiler does not let a lambda capture a structured binding.
    const Disc disc = DiscOf(s);
    const Vector2 c = disc.centre;
    const float r = disc.radius;
    // Inner corners stay at 0.45 of the outer radius, so the shadow, edge and face are the same
    // shape at different sizes.
    auto points = [&](float outer) { return ArtShapes::Star(c, outer, outer * 0.45f, 5); };
    // Save and Restore confine the shift to the shadow; without them the star would move along
    // with it.
    p.Save();
    p.Translate({0, -r * 0.06f});
    p.FillPolygon(points(r * 0.95f), P::SHADOW);
    p.Restore();
    p.FillPolygon(points(r * 0.95f), lit ? P::GOLD_DARK : Color{0.35f, 0.42f, 0.52f, 1});
    p.FillPolygon(points(r * 0.8f), lit ? P::GOLD : Color{0.16f, 0.22f, 0.32f, 1});
    if (lit) p.FillEllipse(c + Vector2{-r * 0.12f, r * 0.18f}, {r * 0.18f, r * 0.1f}, Color{1, 1, 1, 0.45f});
}

void StarOn(Painter& p, const Sprite& s, Color) { Star(p, s, true); }
void StarOff(Painter& p, const Sprite& s, Color) { Star(p, s, false); }

}  // namespace

// Both states of a switch or star share one size, so exchanging them leaves the outline in place.
void SmallPopupArt::Register() {
    ArtSprite::Add("switch_on", {200, 96}, SwitchOn);
    ArtSprite::Add("switch_off", {200, 96}, SwitchOff);
    ArtSprite::Add("icon_music", {96, 96}, Music);
    ArtSprite::Add("icon_sound", {96, 96}, Sound);
    ArtSprite::Add("icon_haptic", {96, 96}, Haptic);
    ArtSprite::Add("icon_rush", {96, 96}, Rush);
    ArtSprite::Add("icon_controls", {96, 96}, Controls);
    ArtSprite::Add("star_on", {140, 140}, StarOn);
    ArtSprite::Add("star_off", {140, 140}, StarOff);
}

}  // namespace game
