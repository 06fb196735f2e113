#include "scenes/unlock_popup_builder.h"

#include <string>

#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/popup_builder.h"
#include "scenes/skeleton_picture.h"
#include "scenes/ui_builder.h"
#include "ui/match/panel_fit.h"
#include "ui/match/popup_unlock_skin.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;
using Kind = PopupBuilder::Kind;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 PANEL{1400, 860};
// An upright phone stacks the frames: room for three under the title, the buttons under them.
constexpr Vector2 TALL_PANEL{900, 1940};
constexpr Vector2 FRAME{420, 440};
constexpr float FRAME_GAP = 450;
constexpr float TALL_FRAME_GAP = FRAME.y + 20;
constexpr Vector2 FRAMES_AT{0, 60};        // clear of the title above and the buttons below
constexpr Vector2 TALL_FRAMES_AT{0, 140};  // clear of the stacked buttons
constexpr Vector2 LIGHT{440, 440};
constexpr float SKIN_Y = 20;  // the skin's place in its frame, between the caption and the boost's text
constexpr float FISH_SCALE = 10;
constexpr float SWORD_SCALE = 12;

struct Frame {
    GameObject* root;
    SkeletonGraphic* fish;
};

// One frame: a caption, the light turning behind the skin, and the boost's text under it.
Frame BuildFrame(Scene& scene, RectTransform& panel, const std::string& name, const std::string& caption,
                 float x) {
    RectTransform& frame = UiBuilder::Rect(scene, name, panel, CENTRE, FRAMES_AT + Vector2{x, 0}, FRAME);
    frame.SetPivot(CENTRE);
    UiBuilder::Picture(frame, "button_secondary", Image::Type::Sliced).raycastTarget = false;
    Image& light = UiBuilder::Picture(scene, "light", frame, CENTRE, {0, SKIN_Y}, LIGHT, "unlock_light");
    light.rectTransform()->SetPivot(CENTRE);
    light.raycastTarget = false;
    UiBuilder::Label(scene, "Caption", frame, {0.5f, 1}, {0, -26}, {FRAME.x - 30, 60}, 40,
                     Align::MiddleCenter, UiPalette::GOLD, true)
        .text = caption;
    SkeletonGraphic& fish = SkeletonPicture::Fish(scene, frame, {0, SKIN_Y}, FISH_SCALE);
    UiBuilder::Label(scene, "text", frame, {0.5f, 0}, {0, 70}, {FRAME.x - 30, 110}, 30, Align::MiddleCenter,
                     UiPalette::TEXT);
    return {&frame.gameObject(), &fish};
}

}  // namespace

PopupUnlockSkin& UnlockPopupBuilder::Build(Scene& scene, RectTransform& results) {
    RectTransform& panel =
        PopupBuilder::Panel(scene, "PopupUnlockSkin", results, PANEL, "New skins unlocked!");
    PanelFit& fit = panel.gameObject().AddComponent<PanelFit>();
    fit.tallSize = TALL_PANEL;
    auto& root = static_cast<RectTransform&>(*panel.parent());
    root.gameObject().AddComponent<Image>().color = UiPalette::DIMMER;
    root.SetAsFirstSibling();  // behind the rest of the results until they show it
    PopupUnlockSkin& popup = root.gameObject().AddComponent<PopupUnlockSkin>();
    popup.frameGap = FRAME_GAP;
    popup.tallFrameGap = TALL_FRAME_GAP;
    popup.framesAt = FRAMES_AT;
    popup.tallFramesAt = TALL_FRAMES_AT;
    const Frame head = BuildFrame(scene, panel, "HeadFrame", "New reward", -FRAME_GAP);
    const Frame boss = BuildFrame(scene, panel, "BossFrame", "Boss skin", 0);
    const Frame level = BuildFrame(scene, panel, "LevelFrame", "Level skin", FRAME_GAP);
    popup.headFishFrame = head.root;
    popup.bossFishFrame = boss.root;
    popup.levelFishFrame = level.root;
    popup.headFishSkeleton = head.fish;
    popup.bossFishSkeleton = boss.fish;
    popup.levelFishSkeleton = level.fish;
    popup.weaponSkeleton = SkeletonPicture::Sword(scene, static_cast<RectTransform&>(head.root->transform()),
                                                  {-150, SKIN_Y}, SWORD_SCALE);
    Button& takeAll = PopupBuilder::TextButton(scene, "TakeAll", panel, "Take all", Kind::Primary, BOTTOM,
                                               {-230, 90}, true);
    Button& close =
        PopupBuilder::TextButton(scene, "Close", panel, "Close", Kind::Secondary, BOTTOM, {230, 90});
    // Stacked on an upright phone, the ad's one over the other.
    PopupBuilder::PlaceTall(fit, takeAll, {0, 250});
    PopupBuilder::PlaceTall(fit, close, {0, 90});
    popup.getSkinButton = takeAll;
    popup.closeButton = close;
    root.gameObject().GetComponent<FocusGroup>()->firstSelected = popup.getSkinButton;
    root.SetLocalScale({0, 0, 1});  // waits behind the results
    root.gameObject().SetActive(true);
    return popup;
}

}  // namespace game
