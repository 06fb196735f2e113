#include "scenes/arena_popups.h"

#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/popup_builder.h"
#include "scenes/ui_builder.h"
#include "ui/match/ingame_canvas.h"
#include "ui/match/mask_shark.h"
#include "ui/match/popup_pause.h"
#include "ui/match/popup_revive.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;
using Kind = PopupBuilder::Kind;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 TOP{0.5f, 1};
constexpr Vector2 RING_SIZE{300, 300};

void BuildRevive(Scene& scene, RectTransform& canvas, IngameCanvas& hud) {
    RectTransform& panel = PopupBuilder::Panel(scene, "PopupRevive", canvas, {900, 700}, "Second chance");
    GameObject& root = panel.parent()->gameObject();
    PopupRevive& revive = root.AddComponent<PopupRevive>();
    UiBuilder::Picture(scene, "RingBack", panel, CENTRE, {0, 40}, RING_SIZE, "revive_ring_back");
    Image& ring = UiBuilder::Picture(scene, "Ring", panel, CENTRE, {0, 40}, RING_SIZE, "revive_ring");
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial;
    UiBuilder::Picture(scene, "RingHole", panel, CENTRE, {0, 40}, RING_SIZE * 0.78f, "revive_ring_back");
    revive.countdownImage = ring;
    revive.timerText = UiBuilder::Label(scene, "Timer", panel, CENTRE, {0, 40}, {200, 120}, 96,
                                        Align::MiddleCenter, UiPalette::GOLD, true);
    Button& button =
        PopupBuilder::TextButton(scene, "Revive", panel, "Revive", Kind::Primary, BOTTOM, {0, 110}, true);
    revive.reviveButton = button;
    root.GetComponent<FocusGroup>()->firstSelected = button;
    hud.popupRevive = root;
}

void BuildPause(Scene& scene, RectTransform& canvas, IngameCanvas& hud, int quitScene) {
    RectTransform& panel = PopupBuilder::Panel(scene, "PopupPause", canvas, {900, 560}, "Paused");
    GameObject& root = panel.parent()->gameObject();
    PopupPause& pause = root.AddComponent<PopupPause>();
    pause.quitScene = quitScene;
    pause.continueButton =
        PopupBuilder::TextButton(scene, "Continue", panel, "Continue", Kind::Primary, CENTRE, {0, 40});
    pause.quitButton =
        PopupBuilder::TextButton(scene, "Quit", panel, "Quit", Kind::Secondary, CENTRE, {0, -130});
    FocusGroup& focus = *root.GetComponent<FocusGroup>();
    focus.firstSelected = pause.continueButton;
    hud.popupPause = root;
}

GameObject& BuildPauseButton(Scene& scene, RectTransform& canvas, IngameCanvas& hud) {
    Image& icon = UiBuilder::Picture(scene, "PauseButton", canvas, TOP, {300, -72}, {110, 110}, "icon_pause");
    Button& button = icon.gameObject().AddComponent<Button>();
    button.targetGraphic = icon;
    hud.pauseButton = button;
    return icon.gameObject();
}

}  // namespace

// Jaws tall enough to meet on any screen shape the canvas takes (a tall phone's canvas is twice as high).
void ArenaPopups::BuildMask(Scene& scene, RectTransform& canvas) {
    constexpr Vector2 JAW{3000, 1300};
    RectTransform& holder = UiBuilder::Stretch(scene, "MaskShark", canvas);
    MaskShark& mask = holder.gameObject().AddComponent<MaskShark>();
    Image& top = UiBuilder::Picture(scene, "Top", holder, TOP, {0, 0}, JAW, "mask_top");
    Image& bottom = UiBuilder::Picture(scene, "Bottom", holder, BOTTOM, {0, 0}, JAW, "mask_bottom");
    top.raycastTarget = bottom.raycastTarget = false;  // the popups under it stay in reach once it opens
    mask.topImgae = top.rectTransform();
    mask.bottomImage = bottom.rectTransform();
    mask.topShowPos = mask.bottomShowPos = 0;
    mask.deltaPos = JAW.y + 100;
}

void ArenaPopups::Build(Scene& scene, RectTransform& canvas, IngameCanvas& hud, int quitScene) {
    hud.topDisplayObjects.emplace_back(BuildPauseButton(scene, canvas, hud));
    hud.popupBackground = PopupBuilder::Dimmer(scene, canvas);
    BuildRevive(scene, canvas, hud);
    BuildPause(scene, canvas, hud, quitScene);
}

}  // namespace game
