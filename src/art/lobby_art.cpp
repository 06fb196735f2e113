#include "art/lobby_art.h"

#include <algorithm>
#include <array>

#include "art/art_shapes.h"
#include "art/art_sprite.h"
#include "art/ui_palette.h"

namespace game {

using namespace engine;

namespace {

using P = UiPalette;

// A card of the lobby: a rounded navy plate; searching its rim is dim, filled it is bright with a sheen.
void Card(Painter& p, const Rect& box, Color rim, float sheen) {
    const float radius = std::min(box.width, box.height) * 0.14f;
    p.FillRoundedRect({box.x + 3, box.y - 6, box.width, box.height}, radius, P::SHADOW);
    p.FillRoundedRect(box, radius, rim);
    p.FillRoundedRect(ArtShapes::Inset(box, 5), radius - 5, Color{0.03f, 0.1f, 0.2f, 0.95f},
                      Color{0.09f, 0.26f, 0.42f, 0.95f});
    p.FillRoundedRect({box.x + 12, box.y + box.height * 0.58f, box.width - 24, box.height * 0.36f},
                      radius * 0.7f, Color{1, 1, 1, 0}, Color{1, 1, 1, sheen});
}

void CardSearching(Painter& p, const Sprite& s, Color) {
    Card(p, ArtShapes::Inset(ArtShapes::Box(s), 6), Color{0.45f, 0.6f, 0.75f, 0.45f}, 0.04f);
}

void CardFilled(Painter& p, const Sprite& s, Color) {
    Card(p, ArtShapes::Inset(ArtShapes::Box(s), 6), P::RIM, 0.12f);
}

// The searching placeholder: a fish silhouette in the sea's dark blue with a question mark on it.
void Placeholder(Painter& p, const Sprite& s, Color) {
    const Vector2 c = s.size * 0.5f;
    const Color shade{0.2f, 0.36f, 0.52f, 0.8f};
    p.FillEllipse(c + Vector2{-s.size.x * 0.06f, 0}, {s.size.x * 0.32f, s.size.y * 0.26f}, shade);
    std::array<Vector2, 3> tail{{{c.x + s.size.x * 0.2f, c.y},
                                 {c.x + s.size.x * 0.44f, c.y + s.size.y * 0.24f},
                                 {c.x + s.size.x * 0.44f, c.y - s.size.y * 0.24f}}};
    p.FillPolygon(tail, shade);
    p.Text("?", c + Vector2{-s.size.x * 0.06f, -s.size.y * 0.02f}, s.size.y * 0.4f, P::TEXT);
}

void Row(Painter& p, const Sprite& s, Color bottom, Color top) {
    const Rect box = ArtShapes::Inset(ArtShapes::Box(s), 4);
    p.FillRoundedRect(box, 16, bottom, top);
}

void RowOther(Painter& p, const Sprite& s, Color) {
    Row(p, s, Color{0.03f, 0.12f, 0.24f, 0.7f}, Color{0.07f, 0.2f, 0.34f, 0.7f});
}

// The player's row stands out in a brighter, opaque sea blue under the gold marker, light enough to lift it
// from the others and deep enough for the gold rank and points and the white name to read on it.
void RowPlayer(Painter& p, const Sprite& s, Color) {
    Row(p, s, Color{0.05f, 0.24f, 0.4f, 1}, Color{0.1f, 0.36f, 0.54f, 1});
}

// The marker around the player's row: a gold rim with its dark edge.
void Marker(Painter& p, const Sprite& s, Color) {
    const Rect box = ArtShapes::Inset(ArtShapes::Box(s), 2);
    p.StrokeRect(box, 6, P::GOLD_DARK);
    p.StrokeRect(ArtShapes::Inset(box, 3), 3, P::GOLD);
}

}  // namespace

void LobbyArt::Register() {
    ArtSprite::Add("card_searching", {240, 300}, CardSearching);
    ArtSprite::Add("card_filled", {240, 300}, CardFilled);
    ArtSprite::Add("card_placeholder", {200, 140}, Placeholder);
    ArtSprite::Add("board_row", {520, 100}, RowOther);
    ArtSprite::Add("board_row_player", {520, 100}, RowPlayer);
    ArtSprite::Add("board_marker", {520, 100}, Marker);
}

}  // namespace game
