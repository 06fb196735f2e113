#include "art/cage_art.h"

#include <algorithm>
#include <vector>

#include "art/art_shapes.h"
#include "art/tone.h"

namespace game {

using namespace engine;

namespace {

constexpr float LINE = 0.16f;  // outline width, cage units
constexpr Color IRON_DARK{0.2f, 0.22f, 0.28f, 1};
constexpr Color IRON{0.38f, 0.41f, 0.48f, 1};
constexpr Color IRON_LIGHT{0.62f, 0.66f, 0.74f, 1};
constexpr Color IRON_EDGE{0.08f, 0.09f, 0.12f, 1};

// The frame's proportions, shared by every part so the door fits between the base and the band.
constexpr float BASE_TOP = 3.0f / 28;  // fractions of the frame's height
constexpr float BAND = 22.0f / 28;
constexpr float BAND_HEIGHT = 1.0f / 28;
constexpr float DOME_TOP = 0.92f;  // the dome's crown, under the ring it hangs from
constexpr float POST = 0.05f;      // fraction of the frame's width

// An iron bar along one axis: lit on its left (or top) edge, shaded on the other, outlined.
void Bar(Painter& painter, const Rect& bar, bool upright) {
    if (upright)
        painter.FillGradientRect(bar, IRON_LIGHT, IRON_DARK, IRON_DARK, IRON_LIGHT);
    else
        painter.FillGradientRect(bar, IRON_DARK, IRON_DARK, IRON_LIGHT, IRON_LIGHT);
    painter.StrokeRect(bar, LINE, IRON_EDGE);
}

void Rivet(Painter& painter, Vector2 at, float radius) {
    painter.FillCircle(at, radius + LINE * 0.5f, IRON_EDGE, 6);
    painter.FillEllipse(at + Vector2{-radius * 0.2f, radius * 0.2f}, {radius, radius}, IRON_LIGHT, IRON, 6);
}

// The dome's ribs: half-ellipses from the band up to the crown, narrower towards the middle.
std::vector<std::vector<Vector2>> DomeRibs(Vector2 box, float top, std::initializer_list<float> spreads) {
    const Vector2 base{box.x / 2, box.y * (BAND + BAND_HEIGHT)};
    std::vector<std::vector<Vector2>> ribs;
    for (float spread : spreads) {
        float rx = (box.x / 2 - box.x * POST) * spread;
        ribs.push_back(ArtShapes::Arc(base, {rx, top - base.y}, 0, 180, 12));
    }
    return ribs;
}

}  // namespace

void CageArt::BackBars(Painter& painter, Vector2 box) {
    const float w = box.x, h = box.y;
    const float bottom = h * BASE_TOP, band = h * BAND;
    // The cage's inside, up into the dome, is a little darker than the water behind it.
    std::vector<Vector2> inside = DomeRibs(box, h * DOME_TOP, {1.0f}).front();
    inside.insert(inside.begin(), {w * (1 - POST), bottom});
    inside.push_back({w * POST, bottom});
    painter.FillPolygon(inside, Color{0.02f, 0.08f, 0.14f, 0.28f});
    const Color back = Tone::Shade(IRON_DARK, 0.9f);
    for (int i = 0; i < 6; ++i) {
        float x = w * (0.16f + 0.136f * static_cast<float>(i));
        painter.StrokeLine({x, bottom}, {x, band}, w * 0.02f, back);
    }
    for (const auto& rib : DomeRibs(box, h * DOME_TOP, {0.75f, 0.35f}))
        painter.StrokePolyline(rib, w * 0.02f, back);
    painter.StrokeLine({w * POST, h * 0.45f}, {w * (1 - POST), h * 0.45f}, w * 0.018f, back);
}

void CageArt::Frame(Painter& painter, Vector2 box) {
    const float w = box.x, h = box.y;
    const float top = h * DOME_TOP;
    // The dome: an outer rib on each side meeting at the crown, inner ribs lighter.
    for (const auto& rib : DomeRibs(box, top, {1.0f, 0.55f})) {
        painter.StrokePolyline(rib, w * 0.045f + 2 * LINE, IRON_EDGE);
        painter.StrokePolyline(rib, w * 0.045f, IRON);
    }
    painter.StrokeLine({w / 2, h * (BAND + BAND_HEIGHT)}, {w / 2, top}, w * 0.045f + 2 * LINE, IRON_EDGE);
    painter.StrokeLine({w / 2, h * (BAND + BAND_HEIGHT)}, {w / 2, top}, w * 0.045f, IRON);
    // The ring it hangs from.
    const Vector2 ringSize{w * 0.028f, w * 0.024f};
    const float ringWidth = w * 0.022f;
    const Vector2 ring{w / 2, h - ringSize.y - ringWidth / 2 - LINE * 1.5f};
    painter.StrokeEllipse(ring, ringSize, ringWidth + 2 * LINE, IRON_EDGE, 10);
    painter.StrokeEllipse(ring, ringSize, ringWidth, IRON_LIGHT, 10);
    painter.FillCircle({w / 2, top}, w * 0.04f, IRON_EDGE, 10);
    painter.FillEllipse({w / 2 - w * 0.008f, top + w * 0.008f}, {w * 0.03f, w * 0.03f}, IRON_LIGHT, IRON, 10);
    // Corner posts, the band under the dome and the base.
    for (float x : {LINE, w - LINE - w * POST})
        Bar(painter, {x, h * BASE_TOP, w * POST, h * (BAND - BASE_TOP)}, true);
    Bar(painter, {LINE, h * BAND, w - 2 * LINE, h * BAND_HEIGHT}, false);
    const Rect base{LINE, LINE, w - 2 * LINE, h * BASE_TOP - LINE};
    painter.FillRoundedRect(base, base.height * 0.3f, IRON_DARK, IRON, 3);
    painter.FillRect({base.x, base.y + base.height * 0.7f, base.width, base.height * 0.12f}, IRON_LIGHT);
    painter.StrokeRect(base, LINE, IRON_EDGE);
    for (int i = 0; i < 4; ++i) {
        float x = w * (0.14f + 0.24f * static_cast<float>(i));
        Rivet(painter, {x, base.y + base.height * 0.4f}, h * 0.012f);
        Rivet(painter, {x, h * (BAND + BAND_HEIGHT / 2)}, h * 0.01f);
    }
}

void CageArt::Door(Painter& painter, Vector2 box) {
    const float w = box.x, h = box.y;
    const float stile = w * 0.05f, rail = h * 0.055f;
    for (int i = 0; i < 7; ++i) {
        float x = w * (0.125f + 0.125f * static_cast<float>(i));
        Bar(painter, {x - w * 0.016f, rail, w * 0.032f, h - 2 * rail}, true);
    }
    Bar(painter, {LINE, LINE, stile, h - 2 * LINE}, true);
    Bar(painter, {w - LINE - stile, LINE, stile, h - 2 * LINE}, true);
    Bar(painter, {LINE, LINE, w - 2 * LINE, rail}, false);
    Bar(painter, {LINE, h - LINE - rail, w - 2 * LINE, rail}, false);
    Bar(painter, {LINE, h * 0.48f, w - 2 * LINE, rail * 0.8f}, false);
    // Hinges on the left, a latch plate on the right where the padlock hangs.
    for (float y : {0.2f, 0.8f}) {
        const Rect hinge{LINE, h * y - rail, stile * 2.2f, rail * 2};
        painter.FillRoundedRect(hinge, rail * 0.6f, IRON_DARK, IRON_LIGHT, 2);
        painter.StrokeRect(hinge, LINE * 0.8f, IRON_EDGE);
    }
    const Rect latch{w - LINE - stile * 2.4f, h * 0.4f, stile * 2.4f, h * 0.18f};
    painter.FillRoundedRect(latch, stile * 0.4f, IRON_DARK, IRON_LIGHT, 2);
    painter.StrokeRect(latch, LINE * 0.8f, IRON_EDGE);
}

void CageArt::Padlock(Painter& painter, Vector2 box) {
    const float w = box.x, h = box.y;
    constexpr Color GOLD_DARK = Tone::GOLD_DARK, GOLD_LIGHT = Tone::GOLD_LIGHT, GOLD_EDGE = Tone::GOLD_EDGE;
    const float thick = w * 0.13f;
    const float bodyTop = h * 0.58f;
    const float reach = h - bodyTop - (thick / 2 + LINE) * 1.2f;  // the shackle's top stays in the box
    std::vector<Vector2> shackle = ArtShapes::Arc({w / 2, bodyTop}, {w * 0.27f, reach}, 0, 180, 10);
    shackle.insert(shackle.begin(), {w * 0.77f, bodyTop - h * 0.05f});
    shackle.push_back({w * 0.23f, bodyTop - h * 0.05f});
    painter.StrokePolyline(shackle, thick + 2 * LINE, IRON_EDGE);
    painter.StrokePolyline(shackle, thick, IRON_LIGHT);
    const Rect body{LINE, LINE, w - 2 * LINE, bodyTop - LINE};
    painter.FillRoundedRect(body, body.width * 0.2f, GOLD_DARK, GOLD_LIGHT, 3);
    painter.FillRect(
        {body.x + body.width * 0.1f, body.y + body.height * 0.78f, body.width * 0.8f, body.height * 0.08f},
        Color{1, 1, 0.85f, 0.6f});
    painter.StrokeRect(body, LINE, GOLD_EDGE);
    Vector2 hole = body.center() + Vector2{0, body.height * 0.08f};
    painter.FillCircle(hole, body.width * 0.1f, Color{0.2f, 0.1f, 0.02f, 1}, 8);
    painter.FillTriangle(hole + Vector2{-body.width * 0.07f, 0}, hole + Vector2{body.width * 0.07f, 0},
                         hole + Vector2{0, -body.height * 0.38f}, Color{0.2f, 0.1f, 0.02f, 1});
}

}  // namespace game
