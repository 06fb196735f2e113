/*
 * Puts together the parts that popups share: a hidden root with a capped panel and a title banner,
 * buttons with a focus rim, and the dimming layer. Panel comes first, because the other pieces of
 * a popup are placed on the panel it returns. TextButton calls FocusRim and links the rim to the
 * Button, and PlaceTall later uses that link to move both together. Everything is static and keeps
 * no state, so the built objects hold all there is to know.
 */
#include "scenes/popup_builder.h"

#include <algorithm>

#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/ui_builder.h"
#include "ui/match/panel_fit.h"
#include "ui/match/title_banner.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;

namespace {
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 TOP{0.5f, 1};
constexpr float MAX_PANEL_WIDTH = 1400;
constexpr float TITLE_SIZE = 72;
constexpr float TITLE_BANNER_HEIGHT = 120;
constexpr float TITLE_INSET_Y = 10;  // between the title's line and the banner's top and bottom
constexpr float BUTTON_TEXT_SIZE = 44;
constexpr float FOCUS_MARGIN = 8;
constexpr Vector2 BADGE_SIZE{80, 80};
}  // namespace

RectTransform& PopupBuilder::Panel(Scene& scene, const std::string& name, Transform& parent, Vector2 size,
                                   const std::string& title) {
    RectTransform& root = UiBuilder::Stretch(scene, name, parent);
    // Switched off before anything is added beneath it, so the whole popup is assembled while
    // hidden.
    root.gameObject().SetActive(false);
    root.gameObject().AddComponent<FocusGroup>();
    // Only the width is capped: a request of 1100 by 700 stays as it is, while 1600 by 700 becomes
    // 1400 by 700.
    RectTransform& panel =
        *UiBuilder::Picture(scene, "Panel", root, CENTRE, {0, 0}, {std::min(size.x, MAX_PANEL_WIDTH), size.y},
                            "popup_panel", Image::Type::Sliced)
             .rectTransform();
    // Created with no width of its own. TitleBanner, added next, gets the label and its full text
    // size before Fit is called.
    Image& banner = UiBuilder::Picture(scene, "TitleBanner", panel, TOP, {0, 0}, {0, TITLE_BANNER_HEIGHT},
                                       "button_secondary", Image::Type::Sliced);
    TitleBanner& fit = banner.gameObject().AddComponent<TitleBanner>();
    Text& label = UiBuilder::Label(scene, "Title", banner.transform(), CENTRE, {0, 0}, {0, 0}, TITLE_SIZE,
                                   Align::MiddleCenter, UiPalette::GOLD, true);
    label.text = title;
    // The label is built with centre anchors and no size, then stretched. With its anchors on
    // opposite corners the offsets act as insets, leaving a text area 120 - 2 * 10 = 100 high and
    // as wide as the banner less its padding on both sides.
    RectTransform& across = *label.rectTransform();
    across.SetAnchorMin({0, 0});
    across.SetAnchorMax({1, 1});
    across.SetOffsetMin({fit.padding, TITLE_INSET_Y});
    across.SetOffsetMax({-fit.padding, -TITLE_INSET_Y});
    fit.title = label;
    fit.titleSize = TITLE_SIZE;
    fit.Fit();
    return panel;
}

Button& PopupBuilder::TextButton(Scene& scene, const std::string& name, Transform& parent,
                                 const std::string& label, Kind kind, Vector2 anchor, Vector2 position,
                                 bool watchAd) {
    // The rim is a sibling of the face, not a child, so moving the button alone would leave the
    // rim behind.
    GameObject& rim = FocusRim(scene, name + "Focus", parent, anchor, position, BUTTON_SIZE);
    Image& face = UiBuilder::Picture(scene, name, parent, anchor, position, BUTTON_SIZE,
                                     kind == Kind::Primary ? "button_primary" : "button_secondary",
                                     Image::Type::Sliced);
    UiBuilder::Label(scene, "Label", *face.rectTransform(), CENTRE, {0, 0}, BUTTON_SIZE - Vector2{30, 20},
                     BUTTON_TEXT_SIZE, Align::MiddleCenter, UiPalette::TEXT, true)
        .text = label;
    // The badge lies over the face's corner. With its raycast off, a press there still reaches the
    // button.
    if (watchAd)
        UiBuilder::Picture(scene, "AdBadge", *face.rectTransform(), {1, 1}, {-16, -16}, BADGE_SIZE,
                           "ad_badge")
            .raycastTarget = false;
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = face;
    button.focusMark = rim;
    return button;
}

GameObject& PopupBuilder::FocusRim(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor,
                                   Vector2 position, Vector2 size, const std::string& sprite,
                                   Image::Type type) {
    // Anchored on the control's own point: off-centre anchors move the larger rim out by its margin.
    const Vector2 reach{FOCUS_MARGIN * (2 * anchor.x - 1), FOCUS_MARGIN * (2 * anchor.y - 1)};
    // For a 400 by 130 button anchored at {0.5, 0} the reach is {0, -8} and the rim is 416 by 146,
    // so it shows 8 units on every side. At a centre anchor the reach is zero.
    Image& rim = UiBuilder::Picture(scene, name, parent, anchor, position + reach,
                                    size + Vector2{2 * FOCUS_MARGIN, 2 * FOCUS_MARGIN}, sprite, type);
    // The rim is larger than its control, so it must not catch presses that land in the margin.
    rim.raycastTarget = false;
    rim.gameObject().SetActive(false);
    return rim.gameObject();
}

Image& PopupBuilder::Dimmer(Scene& scene, Transform& parent) {
    RectTransform& rect = UiBuilder::Stretch(scene, "PopupBackground", parent);
    Image& dimmer = rect.gameObject().AddComponent<Image>();
    dimmer.color = UiPalette::DIMMER;
    rect.gameObject().SetActive(false);
    return dimmer;
}

// A button without a rim gives a null piece, which is skipped, as is a piece whose transform is
// not a RectTransform.
void PopupBuilder::PlaceTall(PanelFit& fit, Button& button, Vector2 tall) {
    for (GameObject* piece : {&button.gameObject(), button.focusMark.get()})
        if (auto* rect = piece ? dynamic_cast<RectTransform*>(&piece->transform()) : nullptr)
            fit.tallPlacements.push_back({rect, tall});
}

}  // namespace game
