/*
 * Assembles the settings popup as a tree of UI objects and wires its components together. The
 * panel comes first, then the popup component on the panel's parent, then a switch for each table
 * row, the controls row and the confirm button. The popup component must exist before the controls
 * row, which reads the icon offset from it and stores the icons and swap button in it.
 */
#include "scenes/setting_popup_builder.h"

#include <array>
#include <string>

#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/popup_builder.h"
#include "scenes/ui_builder.h"
#include "ui/match/panel_fit.h"
#include "ui/menu/popup_setting.h"
#include "ui/menu/toggle_button.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;
using Kind = PopupBuilder::Kind;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
// Cells 600 wide at x -320 and 320 span -620 to -20 and 20 to 620, inside the panel's half width
// of 660.
constexpr Vector2 PANEL_SIZE{1320, 880};
// The height equals the 110 step between row centres in the table, so neighbouring rows touch
// without overlapping.
constexpr Vector2 CELL_SIZE{600, 110};
constexpr Vector2 ICON_SIZE{88, 88};
constexpr Vector2 SWITCH_SIZE{200, 96};
constexpr float LABEL_SIZE = 40;

struct Row {
    ToggleSettingType type;
    const char* label;
    const char* icon;
    Vector2 cell;  // the cell's centre from the panel's centre
};

// clang-format off
constexpr std::array<Row, 5> ROWS{{
    {ToggleSettingType::Music,              "Music",         "icon_music",    {-320, 250}},
    {ToggleSettingType::Sound,              "Sound",         "icon_sound",    {-320, 140}},
    {ToggleSettingType::Haptic,             "Vibration",     "icon_haptic",   {-320, 30}},
    {ToggleSettingType::Dynamic_Rush,       "Dynamic rush",  "icon_rush",     {320, 250}},
    {ToggleSettingType::Dynamic_Controller, "Dynamic stick", "icon_controls", {320, 140}},
}};
// clang-format on

// One switch row: icon, label, and the switch whose on and off looks the toggle shows in turn.
void BuildSwitch(Scene& scene, RectTransform& panel, const Row& row) {
    RectTransform& cell = UiBuilder::Rect(scene, row.label, panel, CENTRE, row.cell, CELL_SIZE);
    UiBuilder::Picture(scene, "Icon", cell, {0, 0.5f}, {0, 0}, ICON_SIZE, row.icon).raycastTarget = false;
    // The text box starts at 88 + 20 = 108 and ends at 388, 12 short of the switch's left edge at
    // 600 - 200 = 400.
    UiBuilder::Label(scene, "Label", cell, {0, 0.5f}, {ICON_SIZE.x + 20, 0}, {280, 80}, LABEL_SIZE,
                     Align::MiddleLeft, UiPalette::TEXT, true)
        .text = row.label;
    GameObject& rim = PopupBuilder::FocusRim(scene, "Focus", cell, {1, 0.5f}, {0, 0}, SWITCH_SIZE);
    Image& face = UiBuilder::Picture(scene, "Switch", cell, {1, 0.5f}, {0, 0}, SWITCH_SIZE, "switch_off");
    Image& on =
        UiBuilder::Picture(scene, "On", *face.rectTransform(), CENTRE, {0, 0}, SWITCH_SIZE, "switch_on");
    // The on look lies over the face at the same size, so it lets pointer hits through to the
    // face, which carries the button.
    on.raycastTarget = false;
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = face;
    button.focusMark = rim;
    // The off look is the switch's own face; the on look covers it.
    ToggleButton& toggle = face.gameObject().AddComponent<ToggleButton>();
    toggle.settingType = row.type;
    toggle.onState = on.gameObject();
    toggle.button = button;
}

void BuildControls(Scene& scene, RectTransform& panel, PopupSetting& popup) {
    // Centred 130 down and 180 high, the row spans -40 to -220, just under the lowest switch cell,
    // which ends at 30 - 55 = -25.
    RectTransform& row = UiBuilder::Rect(scene, "Controls", panel, CENTRE, {0, -130}, {1200, 180});
    popup.iconJoystick = *UiBuilder::Picture(scene, "Joystick", row, CENTRE, {-popup.controllerXPos, 0},
                                             {170, 170}, "stick_base")
                              .rectTransform();
    UiBuilder::Picture(scene, "Knob", *popup.iconJoystick, CENTRE, {0, 0}, {76, 76}, "stick_knob")
        .raycastTarget = false;
    // Takes the joystick's offset with the opposite sign, so the two icons stand mirrored about
    // the swap button.
    popup.iconSpeed = *UiBuilder::Picture(scene, "Speed", row, CENTRE, {popup.controllerXPos, 0}, {150, 150},
                                          "boost_button")
                           .rectTransform();
    popup.swapButton =
        PopupBuilder::TextButton(scene, "Swap", row, "Swap sides", Kind::Secondary, CENTRE, {0, 0});
}

}  // namespace

GameObject& SettingPopupBuilder::Build(Scene& scene, RectTransform& canvas) {
    RectTransform& panel = PopupBuilder::Panel(scene, "PopupSetting", canvas, PANEL_SIZE, "Settings");
    panel.gameObject().AddComponent<PanelFit>();  // shrinks to fit an upright phone
    GameObject& root = panel.parent()->gameObject();
    PopupSetting& popup = root.AddComponent<PopupSetting>();
    for (const Row& row : ROWS) BuildSwitch(scene, panel, row);
    BuildControls(scene, panel, popup);
    popup.confirmButton =
        PopupBuilder::TextButton(scene, "Confirm", panel, "OK", Kind::Primary, BOTTOM, {0, 40});
    // The group is used unchecked, so Panel must already have put one on the root, and
    // confirmButton must be assigned before this line.
    root.GetComponent<FocusGroup>()->firstSelected = popup.confirmButton;
    return root;
}

}  // namespace game
