/*
 * Shows a modal rating card and reports once, through a callback, that the player left it. Open
 * creates the object inactive, lets Build add the cover, stars and buttons, then activates it and
 * records it in `open`, which IsOpen reads. Star presses go to TapStar, which only updates the
 * choice and the colours; Submit, Not now and the back event all lead to Close.
 */
#include "sdk/review_card.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/render/sprite_art.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay_canvas.h"
#include "engine/ui/text.h"
#include "sdk/overlay_ui.h"

namespace sdk {

using namespace engine;

namespace {

constexpr Color COVER{0.02f, 0.03f, 0.06f, 0.8f};
constexpr Color CARD{0.97f, 0.97f, 0.98f, 1};
constexpr Color INK{0.1f, 0.12f, 0.16f, 1};
constexpr Color ACCENT{0.16f, 0.48f, 0.86f, 1};
constexpr Color QUIET{0.82f, 0.85f, 0.9f, 1};
constexpr Color STAR_LIT{1.0f, 0.72f, 0.1f, 1};
constexpr Color STAR_DIM{0.78f, 0.8f, 0.84f, 1};
constexpr Vector2 STAR_SIZE{110, 110};
constexpr Vector2 BUTTON_SIZE{300, 110};
const std::string STAR_SPRITE = "review_star";

// The card on screen, if any: one flow at a time.
Ref<ReviewCard> open;

// A five-pointed star filling its box, in the image's colour.
void DrawStar(Painter& p, const Sprite& s, Color) {
    // In a 110 by 110 box the centre is (55, 55), the tips lie 52.8 from it and the notches about
    // 22.2.
    const Vector2 c = s.size * 0.5f;
    const float outer = std::min(c.x, c.y) * 0.96f;
    std::array<Vector2, 10> points{};
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting at 90 degrees; even ones are tips and odd ones
        // notches, so the outline runs round the star in order.
        const float a = Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / 5;
        const float r = i % 2 == 0 ? outer : outer * 0.42f;
        points[static_cast<size_t>(i)] = c + Vector2{std::cos(a), std::sin(a)} * r;
    }
    p.FillPolygon(points, Color::white());
}

// Does its work for the first card only; later cards find the artwork already registered.
void RegisterStar() {
    if (SpriteArt::Has(STAR_SPRITE)) return;
    Resources::RegisterSprite("", Sprite{STAR_SPRITE, STAR_SIZE, {0.5f, 0.5f}});
    SpriteArt::Register(STAR_SPRITE, DrawStar);
}

}  // namespace

// `onClosed` must hold a function, because Close takes an empty one to mean that the card has
// already closed. A card that is already up is not checked for here; LaunchReviewFlow asks IsOpen
// first.
ReviewCard& ReviewCard::Open(std::function<void()> onClosed) {
    RegisterStar();
    GameObject& go = OverlayUi::Stretch(OverlayCanvas::Root(), "Review").gameObject();
    go.SetActive(false);  // the focus comes up once the buttons exist
    ReviewCard& card = go.AddComponent<ReviewCard>();
    card.onClosed = std::move(onClosed);
    card.Build();
    go.SetActive(true);
    open = card;
    return card;
}

// No code here resets `open`, so this relies on the Ref turning false once its card is destroyed.
bool ReviewCard::IsOpen() { return static_cast<bool>(open); }

void ReviewCard::Build() {
    GameObject& go = gameObject();
    go.AddComponent<Image>().color = COVER;  // takes every press: nothing of the game is touched behind it
    GameObject& panel = OverlayUi::Rect(go, "Card", {0.5f, 0.5f}, {0, 0}, {900, 520}).gameObject();
    panel.AddComponent<Image>().color = CARD;
    OverlayUi::Label(panel, "Title", {0, 190}, {820, 80}, "Rate this game", 56, true, INK);
    OverlayUi::Label(panel, "Body", {0, 110}, {820, 60}, "Tap a star, then Submit", 36, false, INK);
    for (int i = 0; i < STARS; ++i) {
        // Centres the row on the panel: five stars land at -280, -140, 0, 140 and 280, leaving 30
        // units between stars 110 wide.
        const float x = (static_cast<float>(i) - (STARS - 1) * 0.5f) * 140;
        RectTransform& rect = OverlayUi::Rect(panel, "Star", {0.5f, 0.5f}, {x, -10}, STAR_SIZE);
        Image& star = rect.gameObject().AddComponent<Image>();
        star.sprite = Resources::LoadSprite(STAR_SPRITE);
        star.color = STAR_DIM;
        Button& button = rect.gameObject().AddComponent<Button>();
        button.targetGraphic = star;
        // The index is captured by value, so each star reports its own position.
        subscriptions.Add(button.onClick, [this, i] { TapStar(i); });
        starImages[static_cast<size_t>(i)] = star;
    }
    Button& submit =
        OverlayUi::Button(panel, "Submit", {170, -180}, BUTTON_SIZE, "Submit", ACCENT, Color::white());
    Button& later = OverlayUi::Button(panel, "NotNow", {-170, -180}, BUTTON_SIZE, "Not now", QUIET, INK);
    subscriptions.Add(submit.onClick, [this] { Close(); });
    subscriptions.Add(later.onClick, [this] { Close(); });
    FocusGroup& focus = go.AddComponent<FocusGroup>();
    focus.firstSelected = submit;
    subscriptions.Add(focus.backEvent, [this] { Close(); });
}

// `index` counts from 0: tapping the third star passes 2, stores 3 and lights stars 0 to 2. A
// later tap on a lower star dims the ones above it. Until the first tap the choice stays 0, and
// Submit works all the same.
void ReviewCard::TapStar(int index) {
    chosen = index + 1;
    for (int i = 0; i < STARS; ++i)
        if (Image* star = starImages[static_cast<size_t>(i)].get())
            star->color = i <= index ? STAR_LIT : STAR_DIM;
}

void ReviewCard::Close() {
    if (!onClosed) return;
    // Emptying the member first makes any further Close, even one from inside the callback, return
    // at once. The callback then runs from this local, so it does not depend on the card after
    // Destroy.
    auto closed = std::exchange(onClosed, nullptr);  // closes once
    Destroy(gameObject());
    closed();
}

}  // namespace sdk
