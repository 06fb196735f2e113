/*
 * Assembles the treasure chest popup as a tree of scene objects and wires the pieces into the
 * components that drive it. Build makes the panel first, then the helpers fill it with prizes,
 * keys and boxes, storing each piece they hand over in PopupTreasure or TreasureItem.
 * PopupTreasure sits on the panel's parent, while PanelFit sits on the panel itself and collects
 * the places pieces take on an upright phone. The finished root goes to the HUD last, once the
 * chest's references are filled in.
 */
#include "scenes/treasure_popup_builder.h"

#include <string>

#include "art/prop_skeletons.h"
#include "art/skeleton_library.h"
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
#include "ui/match/ingame_canvas.h"
#include "ui/match/panel_fit.h"
#include "ui/menu/popup_treasure.h"
#include "ui/menu/treasure_item.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;
using Kind = PopupBuilder::Kind;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 PANEL{1400, 980};
constexpr float PRIZE_X = -470;
// Offsets run from the panel's middle. The grid is 630 wide, so at x 190 it covers -125 to 505 and
// leaves the left side to the prizes.
constexpr float GRID_X = 190;
constexpr float GRID_Y = 50;
// Distance between box centres, not box size: boxes 196 wide at this pitch leave gaps of 14.
constexpr float CELL = 210;
constexpr int COLUMNS = 3;
constexpr Vector2 BOX{196, 196};
constexpr float BOX_SCALE = 12;
constexpr float PRIZE_FISH_SCALE = 10;
constexpr float PRIZE_SWORD_SCALE = 16;
constexpr float REWARD_FISH_SCALE = 5;
constexpr float REWARD_SWORD_SCALE = 6;
// Upright phones: the prizes and keys above the boxes.
constexpr Vector2 TALL_PANEL{1000, 1500};
// Shared by the prize fish and both claimed flourishes, so they stay together in the tall layout.
constexpr Vector2 TALL_FISH{-220, 450};

// Boxes fill the grid row by row from the top left, with offsets from the grid's middle: index 5
// is column 2, row 1, so it lands at (210, 0). The offsets centre three rows, so an index of 9 or
// more falls below the grid's rectangle.
TreasureItem& BuildBox(Scene& scene, RectTransform& grid, int index) {
    const int column = index % COLUMNS, row = index / COLUMNS;
    RectTransform& cell =
        UiBuilder::Rect(scene, "Box", grid, CENTRE, {(column - 1) * CELL, (1 - row) * CELL}, BOX);
    Image& back = UiBuilder::Picture(cell, "button_secondary", Image::Type::Sliced);
    TreasureItem& box = cell.gameObject().AddComponent<TreasureItem>();
    Button& button = cell.gameObject().AddComponent<Button>();
    button.targetGraphic = back;
    box.button = button;
    SkeletonGraphic& cover = SkeletonPicture::Of(scene, cell, SkeletonLibrary::Get(PropSkeletons::CHEST_BOX),
                                                 "", {0, -10}, BOX_SCALE);
    cover.gameObject().SetName("cover");
    cover.startingAnimation = "idle";
    cover.loop = true;
    box.cover = cover;
    // The reward's icon and amount share this parent, so one SetActive shows or hides both.
    RectTransform& item = UiBuilder::Rect(scene, "item", cell, CENTRE, {0, 0}, BOX);
    box.giftIcon = UiBuilder::Picture(scene, "icon", item, CENTRE, {0, 20}, {110, 110}, "head_1");
    box.amountText = UiBuilder::Label(scene, "Amount", item, BOTTOM, {0, 24}, {BOX.x, 56}, 44,
                                      Align::MiddleCenter, UiPalette::GOLD, true);
    // Both possible pictures are loaded up front and kept on the box; the icon itself starts as
    // head_1.
    box.headSprite = Resources::LoadSprite("head_1");
    box.coinSprite = Resources::LoadSprite("coin");
    item.gameObject().SetActive(false);
    box.item = item.gameObject();
    return box;
}

// Each piece is built at its wide place and listed with its tall one.
RectTransform& Place(PanelFit& fit, RectTransform& piece, Vector2 tall) {
    // Only the tall place is recorded here; the piece stays where it was built. Returning the
    // piece lets a caller wrap its creation in this call, as Build does for the grid.
    fit.tallPlacements.push_back({piece, tall});
    return piece;
}

void BuildPrizes(Scene& scene, RectTransform& panel, PopupTreasure& chest, PanelFit& fit) {
    Text& label = UiBuilder::Label(scene, "Prizes", panel, CENTRE, {PRIZE_X, 300}, {460, 60}, 44,
                                   Align::MiddleCenter, UiPalette::GOLD, true);
    label.text = "Prizes inside";
    Place(fit, *label.rectTransform(), {0, 580});
    chest.fishSkeleton = SkeletonPicture::Fish(scene, panel, {PRIZE_X, 150}, PRIZE_FISH_SCALE);
    Place(fit, *chest.fishSkeleton->rectTransform(), TALL_FISH);
    chest.swordSkeleton = SkeletonPicture::Sword(scene, panel, {PRIZE_X - 170, -20}, PRIZE_SWORD_SCALE);
    Place(fit, *chest.swordSkeleton->rectTransform(), {20, 450});
    // The reward copies start at the panel's middle and are not listed with the fit, so they have
    // no tall place of their own.
    chest.fishRewardSkeleton = SkeletonPicture::Fish(scene, panel, {0, 0}, REWARD_FISH_SCALE);
    chest.swordRewardSkeleton = SkeletonPicture::Sword(scene, panel, {0, 0}, REWARD_SWORD_SCALE);
    for (const char* name : {"FishClaimed", "SwordClaimed"}) {
        Image& flourish =
            UiBuilder::Picture(scene, name, panel, CENTRE, {PRIZE_X, 150}, {420, 420}, "unlock_light");
        // The flourish lies over the prize and must not catch touches meant for what is beneath
        // it.
        flourish.raycastTarget = false;
        flourish.gameObject().SetActive(false);
        // Both flourishes use the fish's place. The name is wrapped in a string below because
        // comparing two char pointers would compare addresses, not text.
        Place(fit, *flourish.rectTransform(), TALL_FISH);
        (std::string(name) == "FishClaimed" ? chest.fishClaimedAnim : chest.swordClaimedAnim) =
            flourish.gameObject();
    }
}

// Only the row needs a tall place, since the keys are its children and move with it. Keys sit at
// -100, 0 and 100, each 84 wide, so they span -142 to 142 inside the row's 300.
void BuildKeys(Scene& scene, RectTransform& panel, PopupTreasure& chest, PanelFit& fit) {
    RectTransform& row = UiBuilder::Rect(scene, "Keys", panel, CENTRE, {PRIZE_X, -200}, {300, 90});
    Place(fit, row, {0, 330});
    for (int i = 0; i < 3; ++i) {
        Image& key =
            UiBuilder::Picture(scene, "Key", row, CENTRE, {(i - 1) * 100.0f, 0}, {84, 84}, "icon_key");
        chest.keys.emplace_back(key);
    }
}

}  // namespace

// Relies on PopupBuilder::Panel returning a panel whose parent is the popup's root and carries a
// FocusGroup; neither is checked before use.
void TreasurePopupBuilder::Build(Scene& scene, RectTransform& canvas, IngameCanvas& hud, int boxes) {
    RectTransform& panel = PopupBuilder::Panel(scene, "PopupTreasure", canvas, PANEL, "Treasure chest");
    PanelFit& fit = panel.gameObject().AddComponent<PanelFit>();
    fit.tallSize = TALL_PANEL;
    GameObject& root = panel.parent()->gameObject();
    PopupTreasure& chest = root.AddComponent<PopupTreasure>();
    BuildPrizes(scene, panel, chest, fit);
    BuildKeys(scene, panel, chest, fit);
    RectTransform& grid =
        Place(fit, UiBuilder::Rect(scene, "Boxes", panel, CENTRE, {GRID_X, GRID_Y}, {3 * CELL, 3 * CELL}),
              {0, -90});
    // Items are stored in grid order, so the front one is the top left box.
    for (int i = 0; i < boxes; ++i) chest.items.emplace_back(BuildBox(scene, grid, i));
    // The buttons hang from the panel's bottom edge, so the same offsets serve both panel heights
    // and no tall places are listed.
    chest.backButton =
        PopupBuilder::TextButton(scene, "Back", panel, "Continue", Kind::Secondary, BOTTOM, {-230, 90});
    chest.getKeyButton =
        PopupBuilder::TextButton(scene, "GetKeys", panel, "+3 keys", Kind::Primary, BOTTOM, {230, 90}, true);
    // With `boxes` at zero there is no front item to read, so the focus group keeps whatever first
    // selection it had.
    if (!chest.items.empty()) root.GetComponent<FocusGroup>()->firstSelected = chest.items.front()->button;
    hud.popupTreasure = root;
}

}  // namespace game
