/*
 * Builds a canvas with one popup panel that holds a row of tabs, a text field and a scrolling
 * list. Build makes the canvas and the panel, then Tab, NameField and List hang their pieces on
 * the panel at fixed offsets. The tabs share one ToggleGroup, which sits on the popup, the parent
 * of the panel. The popup is activated last, once its widgets and its first focus are set.
 */
#include "scenes/widget_gallery.h"

#include <string>

#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "scenes/popup_builder.h"
#include "scenes/ui_builder.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 TOP{0.5f, 1};
// Narrow enough for the phone shape's canvas, short enough for the wide one's.
constexpr Vector2 PANEL_SIZE{880, 960};
constexpr Vector2 TAB_SIZE{250, 110};
// Leaves 24 between faces 250 wide; three tabs span 2 * 274 + 250 = 798 of the panel's 880.
constexpr float TAB_STEP = 274;
constexpr Vector2 FIELD_SIZE{640, 110};
constexpr Vector2 LIST_SIZE{640, 440};
constexpr float ROW_STEP = 150;
constexpr float ROW_GAP = 20;
constexpr float LIST_RIM = 16;
constexpr int ROWS = 20;
constexpr float BUTTON_TEXT = 44;
constexpr float BODY_TEXT = 36;
constexpr int NAME_LIMIT = 16;

// A tab: a navy face that lights orange while it is on.
Toggle& Tab(Scene& scene, Transform& panel, ToggleGroup& group, const std::string& label, float x) {
    const Vector2 at{x, -150};
    GameObject& rim = PopupBuilder::FocusRim(scene, "Focus", panel, TOP, at, TAB_SIZE);
    Image& face =
        UiBuilder::Picture(scene, label, panel, TOP, at, TAB_SIZE, "button_secondary", Image::Type::Sliced);
    // The lit face is a child of the navy one and has the same size, so it covers it fully while
    // shown.
    RectTransform& litRect = *UiBuilder::Picture(scene, "On", *face.rectTransform(), CENTRE, {0, 0}, TAB_SIZE,
                                                 "button_primary", Image::Type::Sliced)
                                  .rectTransform();
    // Presses over the lit face must reach the navy one, which carries the Toggle.
    litRect.gameObject().GetComponent<Image>()->raycastTarget = false;
    // The label hangs on the navy face, not on the lit one, so it does not vanish when the tab
    // goes off.
    UiBuilder::Label(scene, "Label", *face.rectTransform(), CENTRE, {0, 0}, TAB_SIZE - Vector2{20, 20},
                     BUTTON_TEXT, Align::MiddleCenter, UiPalette::TEXT, true)
        .text = label;
    Toggle& toggle = face.gameObject().AddComponent<Toggle>();
    toggle.targetGraphic = face;
    toggle.graphic = litRect.gameObject();
    toggle.focusMark = rim;
    toggle.group = group;
    return toggle;
}

InputField& NameField(Scene& scene, Transform& panel) {
    const Vector2 at{0, -300};
    GameObject& rim = PopupBuilder::FocusRim(scene, "Focus", panel, TOP, at, FIELD_SIZE);
    Image& box = UiBuilder::Picture(scene, "NameField", panel, TOP, at, FIELD_SIZE, "button_secondary",
                                    Image::Type::Sliced);
    // 640 x 110 less 60 x 20 gives 580 x 90, centred: 30 free at each side, 10 above and below.
    const Vector2 inner = FIELD_SIZE - Vector2{60, 20};
    Text& hint = UiBuilder::Label(scene, "Placeholder", *box.rectTransform(), CENTRE, {0, 0}, inner,
                                  BODY_TEXT, Align::MiddleLeft, Color{1, 1, 1, 0.5f});
    hint.text = "Your name";
    Text& text = UiBuilder::Label(scene, "Text", *box.rectTransform(), CENTRE, {0, 0}, inner, BUTTON_TEXT,
                                  Align::MiddleLeft, UiPalette::TEXT, true);
    InputField& field = box.gameObject().AddComponent<InputField>();
    field.targetGraphic = box;
    field.focusMark = rim;
    field.textComponent = text;
    field.placeholder = hint;
    field.characterLimit = NAME_LIMIT;
    field.caretColor = UiPalette::GOLD;
    // The palette's colour with its own alpha, so that the highlight is see-through.
    field.selectionColor =
        Color{UiPalette::MANA_HIGH.r, UiPalette::MANA_HIGH.g, UiPalette::MANA_HIGH.b, 0.45f};
    return field;
}

// A framed window onto a column of buttons taller than itself; the rows slide inside the frame's rim.
void List(Scene& scene, Transform& panel) {
    Image& frame = UiBuilder::Picture(scene, "List", panel, TOP, {0, -450}, LIST_SIZE, "popup_panel",
                                      Image::Type::Sliced);
    frame.color = Color{0.7f, 0.8f, 0.95f, 1};
    // The rim comes off both sides, which leaves 608 x 408. The mask sits on this inner rectangle,
    // so rows are cut off before they cover the frame's border.
    RectTransform& window = UiBuilder::Rect(scene, "Window", *frame.rectTransform(), CENTRE, {0, 0},
                                            LIST_SIZE - Vector2{2 * LIST_RIM, 2 * LIST_RIM});
    window.gameObject().AddComponent<Mask>();
    ScrollRect& scroll = window.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // One step a row and one closing gap: 20 * 150 + 20 = 3020, far more than the window's 408.
    // Row offsets below use the same constants and must stay in step with this height.
    RectTransform& content = UiBuilder::Rect(scene, "Content", window, TOP, {0, 0},
                                             {window.rect().width, ROWS * ROW_STEP + ROW_GAP});
    scroll.content = content;
    for (int i = 0; i < ROWS; ++i) {
        RectTransform& row =
            UiBuilder::Rect(scene, "Row", content, TOP, {0, -ROW_GAP - ROW_STEP * static_cast<float>(i)},
                            PopupBuilder::BUTTON_SIZE);
        // The index starts at 0 and the captions at 1, so they run from "Reef 1" to "Reef 20".
        PopupBuilder::TextButton(scene, "Button", row, "Reef " + std::to_string(i + 1),
                                 PopupBuilder::Kind::Secondary, CENTRE, {0, 0});
    }
}

}  // namespace

void WidgetGallery::Build(Scene& scene) {
    GameObject& root = scene.CreateGameObject("Canvas", GameObject::TransformKind::Rect);
    root.AddComponent<Canvas>();
    RectTransform& panel = PopupBuilder::Panel(scene, "Widgets", root.transform(), PANEL_SIZE, "Widgets");
    GameObject& popup = panel.parent()->gameObject();
    ToggleGroup& group = popup.AddComponent<ToggleGroup>();
    Toggle& first = Tab(scene, panel, group, "Fish", -TAB_STEP);
    Tab(scene, panel, group, "Swords", 0);
    Tab(scene, panel, group, "Packs", TAB_STEP);
    NameField(scene, panel);
    List(scene, panel);
    // The FocusGroup is fetched, not added: PopupBuilder::Panel must already have put one on the
    // popup.
    popup.GetComponent<FocusGroup>()->firstSelected = first;
    popup.SetActive(true);
}

}  // namespace game
