/*
 * Assembles the popup shown with a match's results and wires it to the match HUD. One PopupLose on
 * the popup's root is passed through the steps that build the player's column, the progress tracks
 * and the buttons, and each step stores its pieces there. The tall-screen layout then reads those
 * references back to record second positions, so it has to come after them. The unlock popup is
 * built on the same root before the HUD receives that root.
 */
#include "scenes/results_popup_builder.h"

#include <string>

#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/popup_builder.h"
#include "scenes/skeleton_picture.h"
#include "scenes/ui_builder.h"
#include "scenes/unlock_popup_builder.h"
#include "ui/match/ingame_canvas.h"
#include "ui/match/panel_fit.h"
#include "ui/match/popup_lose.h"
#include "ui/match/popup_unlock_skin.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;
using Kind = PopupBuilder::Kind;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 PANEL{1400, 940};
constexpr float LEFT_X = -430;
constexpr float ICON_X = -140;
// The bar spans x from -90 to 390, since it is centred at 150 and 480 wide; the 96-wide icon at
// -140 ends at -92, just short of it.
constexpr float BAR_X = 150;
constexpr Vector2 BAR{480, 44};
constexpr Vector2 ICON{96, 96};
// The panel reaches 700 to the right of its centre, so a skin at 530 is centred inside it and one
// waiting at 530 + 260 = 790 is centred outside.
constexpr float NEXT_X = 530;
// The second-next skin waits this far to the right of the next one, invisible, and slides in.
constexpr float NEXT_TWO_SHIFT = 260;
// Rows go down from here by TRACK_STEP: heads at 230, bosses at 90, levels at -50.
constexpr float TRACK_TOP = 230;
constexpr float TRACK_STEP = 140;
constexpr float FISH_SCALE = 7;
constexpr float SWORD_SCALE = 10;
// A sword is drawn from its hilt: it starts left of where a fish is centred.
constexpr float SWORD_BACK = 110;
constexpr float PLAYER_SCALE = 11;

// Plain pointers to the pieces of one row, owning nothing; they carry the row from BuildTrack to
// BuildTracks.
struct TrackParts {
    GameObject* group;
    Image* bar;
    Text* text;
    RectTransform* destination;
};

// One track row: its icon (where the flying icons land), its bar and its counter.
TrackParts BuildTrack(Scene& scene, RectTransform& panel, const std::string& name, const std::string& icon,
                      float y) {
    // A 1 by 1 anchor for the row: its pieces are placed from its centre, so moving or hiding the
    // group takes them along.
    RectTransform& group = UiBuilder::Rect(scene, name, panel, CENTRE, {0, y}, {1, 1});
    Image& mark = UiBuilder::Picture(scene, "Icon", group, CENTRE, {ICON_X, 0}, ICON, icon);
    mark.rectTransform()->SetPivot(CENTRE);
    UiBuilder::Picture(scene, "BarBack", group, CENTRE, {BAR_X, 0}, BAR, "hud_bar_back", Image::Type::Sliced)
        .rectTransform()
        ->SetPivot(CENTRE);
    Image& bar = UiBuilder::Picture(scene, "Bar", group, CENTRE, {BAR_X, 0}, BAR, "hud_bar_fill");
    bar.rectTransform()->SetPivot(CENTRE);
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    Text& text = UiBuilder::Label(scene, "Progress", group, CENTRE, {BAR_X, 52}, {BAR.x, 56}, 40,
                                  Align::MiddleCenter, UiPalette::GOLD, true);
    text.rectTransform()->SetPivot(CENTRE);
    return {&group.gameObject(), &bar, &text, mark.rectTransform()};
}

// A flying icon's template: never shown itself.
Image& IconTemplate(Scene& scene, RectTransform& panel, const std::string& name, const std::string& sprite) {
    Image& icon = UiBuilder::Picture(scene, name, panel, CENTRE, {0, 0}, ICON, sprite);
    icon.rectTransform()->SetPivot(CENTRE);
    icon.gameObject().SetActive(false);
    return icon;
}

void BuildTracks(Scene& scene, RectTransform& panel, PopupLose& results) {
    const TrackParts head = BuildTrack(scene, panel, "HeadTrack", "head_1", TRACK_TOP);
    const TrackParts boss = BuildTrack(scene, panel, "BossTrack", "icon_boss", TRACK_TOP - TRACK_STEP);
    const TrackParts level = BuildTrack(scene, panel, "LevelTrack", "icon_level", TRACK_TOP - 2 * TRACK_STEP);
    results.unlockProcessImage = head.bar;
    results.unlockBossProcessImage = boss.bar;
    results.unlockLevelProcessImage = level.bar;
    results.unlockSkinText = head.text;
    results.unlockSkinBossText = boss.text;
    results.unlockSkinLevelText = level.text;
    results.iconHeadDestination = head.destination;
    results.iconBossDestination = boss.destination;
    results.iconLevelDestination = level.destination;
    results.processBossSkin = boss.group;
    results.processLevelSkin = level.group;
    results.headIcon = IconTemplate(scene, panel, "HeadIcon", "head_1");
    results.bossIcon = IconTemplate(scene, panel, "BossIcon", "icon_boss");
    results.levelIcon = IconTemplate(scene, panel, "LevelIcon", "icon_level");
    // The icons set off from the player's fish and bend up toward their track, in the panel's units.
    results.headIconStartPos = {LEFT_X, 40};
    results.bossIconStartPos = {LEFT_X, 20};
    results.levelIconStartPos = {LEFT_X, 0};
    // The bend points sit 60 above their rows, at y 290, 150 and 10, and their x of -300 lies
    // between the start at -430 and the icons at -140.
    results.headIconBend = {-300, TRACK_TOP + 60};
    results.bossIconBend = {-300, TRACK_TOP - TRACK_STEP + 60};
    results.levelIconBend = {-300, TRACK_TOP - 2 * TRACK_STEP + 60};
    // The head track's next skins are children of the panel, not of the row, so they need the
    // row's height written out and must be moved separately in the tall layout.
    const float y = TRACK_TOP;
    results.nextFishSkeleton = SkeletonPicture::Fish(scene, panel, {NEXT_X, y}, FISH_SCALE);
    results.nextTwoFishSkeleton =
        SkeletonPicture::Fish(scene, panel, {NEXT_X + NEXT_TWO_SHIFT, y}, FISH_SCALE);
    // The hilt goes to 530 - 110 = 420, and the waiting sword's to 680.
    results.nextSwordSkeleton = SkeletonPicture::Sword(scene, panel, {NEXT_X - SWORD_BACK, y}, SWORD_SCALE);
    results.nextTwoSwordSkeleton =
        SkeletonPicture::Sword(scene, panel, {NEXT_X - SWORD_BACK + NEXT_TWO_SHIFT, y}, SWORD_SCALE);
    // These two belong to their rows, so y is 0 and they follow when the row moves or hides. The
    // cast holds because BuildTrack makes the group as a RectTransform.
    results.nextBossFishSkeleton = SkeletonPicture::Fish(
        scene, *static_cast<RectTransform*>(&boss.group->transform()), {NEXT_X, 0}, FISH_SCALE);
    results.nextLevelFishSkeleton = SkeletonPicture::Fish(
        scene, *static_cast<RectTransform*>(&level.group->transform()), {NEXT_X, 0}, FISH_SCALE);
}

void BuildPlayer(Scene& scene, RectTransform& panel, PopupLose& results) {
    results.resultImage =
        UiBuilder::Picture(scene, "Outcome", panel, CENTRE, {LEFT_X, 300}, {460, 92}, "result_win");
    results.resultImage->rectTransform()->SetPivot(CENTRE);
    // Win comes first and loss second; the picture starts as the win.
    results.resultSprites = {Resources::LoadSprite("result_win"), Resources::LoadSprite("result_lose")};
    results.playerSkeleton = SkeletonPicture::Fish(scene, panel, {LEFT_X, 90}, PLAYER_SCALE);
    results.highestRankText = UiBuilder::Label(scene, "HighestRank", panel, CENTRE, {LEFT_X, -50}, {520, 56},
                                               40, Align::MiddleCenter, UiPalette::TEXT, true);
    results.killedText = UiBuilder::Label(scene, "Kill", panel, CENTRE, {LEFT_X, -110}, {520, 56}, 40,
                                          Align::MiddleCenter, UiPalette::GOLD, true);
    for (Text* text : {results.highestRankText.get(), results.killedText.get()})
        text->rectTransform()->SetPivot(CENTRE);
    for (int i = 0; i < 3; ++i) {
        // The three keys are centred on the column, at x -520, -430 and -340, and start faded to
        // 0.4 alpha.
        Image& key = UiBuilder::Picture(scene, "Key", panel, CENTRE, {LEFT_X - 90 + 90.0f * i, -200},
                                        {80, 80}, "icon_key");
        key.rectTransform()->SetPivot(CENTRE);
        key.color = Color{1, 1, 1, 0.4f};
        results.keys[static_cast<size_t>(i)] = key;
    }
}

void BuildButtons(Scene& scene, RectTransform& panel, PopupLose& results) {
    Button& retry = PopupBuilder::TextButton(scene, "Retry", panel, "Retry", Kind::Primary, BOTTOM, {0, 90});
    results.retryButton = retry;
    results.retryLabel = retry.gameObject().GetComponentInChildren<Text>(true);  // built hidden
    results.homeButton =
        PopupBuilder::TextButton(scene, "Home", panel, "Home", Kind::Secondary, BOTTOM, {-440, 90});
    results.shopButton =
        PopupBuilder::TextButton(scene, "Shop", panel, "Shop", Kind::Secondary, BOTTOM, {440, 90});
    Button& x2 =
        PopupBuilder::TextButton(scene, "X2", panel, "x2 Heads", Kind::Primary, CENTRE, {BAR_X, -160}, true);
    results.x2Button = x2;
    // Anchored to the middle of the button's left edge: 200 wide and centred 130 to the left, the
    // label's box ends 30 short of the button.
    results.bonusHeadText =
        UiBuilder::Label(scene, "Bonus", static_cast<RectTransform&>(x2.transform()), {0, 0.5f}, {-130, 0},
                         {200, 60}, 44, Align::MiddleCenter, UiPalette::GOLD, true);
    results.bonusHeadText->rectTransform()->SetPivot(CENTRE);
    results.tempName = {retry.gameObject(), results.homeButton->gameObject(),
                        results.shopButton->gameObject()};
    // The focus group is on the popup's root, so it is fetched through the panel's parent; Retry
    // is the button it selects first.
    panel.parent()->gameObject().GetComponent<FocusGroup>()->firstSelected = retry;
}

// Gives null for a null object or for a transform that is not a RectTransform; the place helper
// below skips null.
RectTransform* RectOf(GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(&object->transform()) : nullptr;
}

// An upright phone gets one column: the outcome and the player's fish above the tracks, the buttons
// stacked at the bottom. A button's focus rim moves with it.
void TallLayout(PanelFit& fit, PopupLose& r) {
    fit.tallSize = {1000, 1800};
    // Moves nothing itself: it queues a piece with its tall position on the PanelFit.
    auto place = [&fit](RectTransform* piece, Vector2 tall) {
        if (piece) fit.tallPlacements.push_back({piece, tall});
    };
    auto button = [&fit](Button* b, Vector2 tall) {
        if (b) PopupBuilder::PlaceTall(fit, *b, tall);
    };
    // Shifts the wide layout's x values to suit a 1000-wide panel: the bar goes from 150 to -80
    // and the next skin from 530 to 300. The waiting skin lands at 560, still centred past the
    // edge at 500.
    constexpr float SHIFT = -230;  // the tracks' rows, centred
    place(r.resultImage->rectTransform(), {0, 740});
    place(r.playerSkeleton->rectTransform(), {0, 600});
    place(r.highestRankText->rectTransform(), {0, 460});
    place(r.killedText->rectTransform(), {0, 400});
    for (int i = 0; i < 3; ++i)
        place(r.keys[static_cast<size_t>(i)]->rectTransform(), {-90.0f + 90.0f * i, 320});
    const float rows[] = {170, 30, -110};
    // BuildTracks stores no reference to the head row's group, so it is reached through its icon's
    // parent.
    place(RectOf(&r.iconHeadDestination->parent()->gameObject()), {SHIFT, rows[0]});
    place(RectOf(r.processBossSkin.get()), {SHIFT, rows[1]});
    place(RectOf(r.processLevelSkin.get()), {SHIFT, rows[2]});
    place(r.nextFishSkeleton->rectTransform(), {NEXT_X + SHIFT, rows[0]});
    place(r.nextTwoFishSkeleton->rectTransform(), {NEXT_X + SHIFT + NEXT_TWO_SHIFT, rows[0]});
    place(r.nextSwordSkeleton->rectTransform(), {NEXT_X + SHIFT - SWORD_BACK, rows[0]});
    place(r.nextTwoSwordSkeleton->rectTransform(), {NEXT_X + SHIFT - SWORD_BACK + NEXT_TWO_SHIFT, rows[0]});
    // The x2 button was anchored to the panel's centre and the other three to its bottom edge, so
    // -290 and 250 are not measured from the same place.
    button(r.x2Button.get(), {BAR_X + SHIFT, -290});
    button(r.retryButton.get(), {0, 250});
    button(r.homeButton.get(), {-220, 90});
    button(r.shopButton.get(), {220, 90});
}

}  // namespace

void ResultsPopupBuilder::Build(Scene& scene, RectTransform& canvas, IngameCanvas& hud, int menuScene) {
    RectTransform& panel = PopupBuilder::Panel(scene, "PopupLose", canvas, PANEL, "Results");
    PanelFit& fit = panel.gameObject().AddComponent<PanelFit>();
    auto& root = static_cast<RectTransform&>(*panel.parent());
    PopupLose& results = root.gameObject().AddComponent<PopupLose>();
    results.menuScene = menuScene;
    BuildPlayer(scene, panel, results);
    BuildTracks(scene, panel, results);
    BuildButtons(scene, panel, results);
    TallLayout(fit, results);
    results.popupGetSkinContainer = UnlockPopupBuilder::Build(scene, root);
    hud.popupLose = root.gameObject();
}

}  // namespace game
