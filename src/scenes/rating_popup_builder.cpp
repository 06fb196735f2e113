/*
 * Assembles the rating popup: a titled panel, a question, a row of star buttons and a refusal
 * button. PopupRating sits on the panel's parent, the popup's root, and is filled with references
 * as the pieces are made. It gets both star sprites, so it can switch a star's look later. The
 * root is returned to the caller.
 */
#include "scenes/rating_popup_builder.h"

#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/popup_builder.h"
#include "scenes/ui_builder.h"
#include "ui/match/panel_fit.h"
#include "ui/menu/popup_rating.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;
using Kind = PopupBuilder::Kind;

namespace {
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 STAR_SIZE{140, 140};
constexpr float STAR_STEP = 170;
constexpr int STARS = 5;
}  // namespace

GameObject& RatingPopupBuilder::Build(Scene& scene, RectTransform& canvas) {
    RectTransform& panel =
        PopupBuilder::Panel(scene, "PopupRating", canvas, {1100, 640}, "Enjoying the game?");
    panel.gameObject().AddComponent<PanelFit>();  // shrinks to fit an upright phone
    GameObject& root = panel.parent()->gameObject();
    PopupRating& rating = root.AddComponent<PopupRating>();
    // The whole popup pops in and out; the panel inside it keeps its own fit to the screen.
    rating.m_content1 = root;
    rating.activeSprite = Resources::LoadSprite("star_on");
    rating.deactiveSprite = Resources::LoadSprite("star_off");
    UiBuilder::Label(scene, "Question", panel, CENTRE, {0, 150}, {960, 120}, 40, Align::MiddleCenter,
                     UiPalette::TEXT)
        .text = "Tap a star to tell us how you like it";
    for (int i = 0; i < STARS; ++i) {
        // Centres the row on x = 0: with five stars, (i - 2) x 170 gives -340, -170, 0, 170 and
        // 340, leaving 30 units between stars 140 wide.
        const Vector2 at{(static_cast<float>(i) - (STARS - 1) * 0.5f) * STAR_STEP, 10};
        GameObject& rim = PopupBuilder::FocusRim(scene, "StarFocus", panel, CENTRE, at, STAR_SIZE);
        Image& star = UiBuilder::Picture(scene, "Star", panel, CENTRE, at, STAR_SIZE, "star_off");
        Button& button = star.gameObject().AddComponent<Button>();
        button.targetGraphic = star;
        button.focusMark = rim;
        // Added left to right, so index 0 is the leftmost star and index 4 the rightmost.
        rating.m_stars.emplace_back(star);
    }
    // Must be set before the focus line below reads it.
    rating.closeButton =
        PopupBuilder::TextButton(scene, "NotNow", panel, "Not now", Kind::Secondary, BOTTOM, {0, 110});
    // Not now takes the first focus, so that a stray Enter never gives a rating.
    root.GetComponent<FocusGroup>()->firstSelected = rating.closeButton;
    return root;
}

}  // namespace game
