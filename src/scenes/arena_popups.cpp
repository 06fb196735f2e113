/*
 * Builds the popups and the transition mask over the match's HUD and hands their roots and buttons
 * to IngameCanvas. Each popup is a panel whose parent serves as its root: the root carries the
 * popup's script and focus group, while the panel holds the pictures and buttons. Build must run
 * before BuildBossOffer and BuildMask if those are to lie above its dimmer, because later children
 * of the canvas draw over earlier ones. The boss offer and the boss collection share one hidden
 * group.
 */
#include "scenes/arena_popups.h"

#include "art/popup_art.h"
#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/fit_to_canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_system.h"
#include "scenes/boss_collection_builder.h"
#include "scenes/popup_builder.h"
#include "scenes/ui_builder.h"
#include "ui/match/boss_collection.h"
#include "ui/match/ingame_canvas.h"
#include "ui/match/mask_shark.h"
#include "ui/match/popup_boss_collection.h"
#include "ui/match/popup_get_boss.h"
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

// A popup's panel that shrinks to fit a screen narrower than itself (an upright phone).
RectTransform& Panel(Scene& scene, const std::string& name, RectTransform& parent, Vector2 size,
                     const std::string& title) {
    RectTransform& panel = PopupBuilder::Panel(scene, name, parent, size, title);
    panel.gameObject().AddComponent<FitToCanvas>();
    return panel;
}

void BuildRevive(Scene& scene, RectTransform& canvas, IngameCanvas& hud) {
    RectTransform& panel = Panel(scene, "PopupRevive", canvas, {900, 700}, "Second chance");
    // The popup's root is the panel's parent. The script goes there, and the HUD keeps the root,
    // so showing or hiding it takes the whole popup along.
    GameObject& root = panel.parent()->gameObject();
    PopupRevive& revive = root.AddComponent<PopupRevive>();
    UiBuilder::Picture(scene, "RingBack", panel, CENTRE, {0, 40}, RING_SIZE, "revive_ring_back");
    Image& ring = UiBuilder::Picture(scene, "Ring", panel, CENTRE, {0, 40}, RING_SIZE, "revive_ring");
    // A radial fill lets the ring empty round its centre as the countdown runs.
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial;
    // Drawn over the ring to cover its middle: 300 * 0.78 = 234, which leaves a band of (300 -
    // 234) / 2 = 33 units visible. The timer's label comes after it, or the hole would hide the
    // digits.
    UiBuilder::Picture(scene, "RingHole", panel, CENTRE, {0, 40}, RING_SIZE * 0.78f, "revive_ring_back");
    revive.countdownImage = ring;
    revive.timerText = UiBuilder::Label(scene, "Timer", panel, CENTRE, {0, 40}, {200, 120}, 96,
                                        Align::MiddleCenter, UiPalette::GOLD, true);
    Button& button =
        PopupBuilder::TextButton(scene, "Revive", panel, "Revive", Kind::Primary, BOTTOM, {0, 110}, true);
    revive.reviveButton = button;
    // Relies on PopupBuilder::Panel having put a FocusGroup on the root; the pointer is used
    // without a check here and in the other popups.
    root.GetComponent<FocusGroup>()->firstSelected = button;
    hud.popupRevive = root;
}

void BuildPause(Scene& scene, RectTransform& canvas, IngameCanvas& hud, int quitScene) {
    RectTransform& panel = Panel(scene, "PopupPause", canvas, {900, 560}, "Paused");
    GameObject& root = panel.parent()->gameObject();
    PopupPause& pause = root.AddComponent<PopupPause>();
    // Only the build index is kept here, so the popup needs no knowledge of which scene Quit leads
    // to.
    pause.quitScene = quitScene;
    pause.continueButton =
        PopupBuilder::TextButton(scene, "Continue", panel, "Continue", Kind::Primary, CENTRE, {0, 40});
    pause.quitButton =
        PopupBuilder::TextButton(scene, "Quit", panel, "Quit", Kind::Secondary, CENTRE, {0, -130});
    FocusGroup& focus = *root.GetComponent<FocusGroup>();
    // Continue takes the first focus, so confirming straight after a pause resumes the match.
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

// Links the offer and the collection both ways: the offer refers to `views`, and `views` keeps the
// offer's root. `views` must therefore exist before this runs.
void BuildOffer(Scene& scene, RectTransform& root, BossCollection& views) {
    RectTransform& panel = Panel(scene, "PopupGetBoss", root, {900, 780}, "Boss freed!");
    GameObject& offerRoot = panel.parent()->gameObject();
    PopupGetBoss& offer = offerRoot.AddComponent<PopupGetBoss>();
    offer.bossCollection = views;
    // Created before the boss picture, so the glow lies behind the boss.
    Image& light = UiBuilder::Picture(scene, "Light", panel, CENTRE, {0, 110}, {520, 520}, "reward_light");
    // The glow is decoration and must not take taps.
    light.raycastTarget = false;
    offer.light = light.transform();
    offer.bossSkeleton =
        BossCollectionBuilder::BossPicture(scene, panel, {0, 100}, BossCollectionBuilder::BOSS_SCALE * 0.85f);
    offer.getButton =
        PopupBuilder::TextButton(scene, "Claim", panel, "Claim", Kind::Primary, BOTTOM, {-220, 90}, true);
    Button& close =
        PopupBuilder::TextButton(scene, "Close", panel, "Close", Kind::Secondary, BOTTOM, {220, 90});
    offer.closeButton = close.gameObject();
    offerRoot.GetComponent<FocusGroup>()->firstSelected = offer.getButton;
    views.popupGetBoss = offerRoot;
}

}  // namespace

void ArenaPopups::BuildBossOffer(Scene& scene, RectTransform& canvas, IngameCanvas& hud, int bossCount) {
    RectTransform& root = UiBuilder::Stretch(scene, "BossCollection", canvas);
    root.gameObject().SetActive(false);  // the end of a match opens it when a boss was freed
    BossCollection& views = root.gameObject().AddComponent<BossCollection>();
    BuildOffer(scene, root, views);
    views.collection = BossCollectionBuilder::Build(scene, root, bossCount).gameObject();
    // The HUD's popupGetBoss is the whole group, while the field of the same name in
    // BossCollection is the offer inside it. Opening the HUD's one alone makes the group active,
    // not a particular view in it.
    hud.popupGetBoss = root.gameObject();
}

// The jaws bite at the middle of the screen, and each is tall enough to cover its half on any screen shape
// the canvas takes (a tall phone's canvas is twice as high).
void ArenaPopups::BuildMask(Scene& scene, RectTransform& canvas, bool opensAtStart) {
    // On a canvas twice the reference height, 2160 units, a half is 1080, so a jaw of 1300 covers
    // it with 220 to spare.
    constexpr Vector2 JAW{3000, 1300};
    RectTransform& holder = UiBuilder::Stretch(scene, "MaskShark", canvas);
    MaskShark& mask = holder.gameObject().AddComponent<MaskShark>();
    Image& top = UiBuilder::Picture(scene, "Top", holder, CENTRE, {0, 0}, JAW, "mask_top");
    Image& bottom = UiBuilder::Picture(scene, "Bottom", holder, CENTRE, {0, 0}, JAW, "mask_bottom");
    top.rectTransform()->SetPivot({0.5f, 0});     // its bite is its lower edge
    bottom.rectTransform()->SetPivot({0.5f, 1});  // its bite is its upper edge
    // Closed, each row of teeth reaches the other jaw's plate, half a tooth apart, so the teeth interlock.
    bottom.rectTransform()->SetAnchoredPosition({PopupArt::JAW_TOOTH_WIDTH / 2, 0});
    top.raycastTarget = bottom.raycastTarget = false;  // the popups under it stay in reach once it opens
    mask.topImgae = top.rectTransform();
    mask.bottomImage = bottom.rectTransform();
    // With the pivots on the biting edges, these place the top jaw's edge one tooth depth below
    // the middle and the bottom jaw's edge one above it, so the closed jaws overlap by two depths.
    mask.topShowPos = -PopupArt::JAW_TOOTH_DEPTH;
    mask.bottomShowPos = PopupArt::JAW_TOOTH_DEPTH;
    // The travel is 1300 + 100 = 1400, a jaw's full height and a margin, which also exceeds the
    // 1080 units of a tall canvas's half.
    mask.deltaPos = JAW.y + 100;
    mask.opensAtStart = opensAtStart;
}

void ArenaPopups::Build(Scene& scene, RectTransform& canvas, IngameCanvas& hud, int quitScene) {
    // The order of these calls is the drawing order: the pause button lies under the dimmer, and
    // both popups lie over it. The button joins the top objects so that it hides with the rest of
    // the HUD while a popup is open.
    hud.topDisplayObjects.emplace_back(BuildPauseButton(scene, canvas, hud));
    hud.popupBackground = PopupBuilder::Dimmer(scene, canvas);
    BuildRevive(scene, canvas, hud);
    BuildPause(scene, canvas, hud, quitScene);
}

}  // namespace game
