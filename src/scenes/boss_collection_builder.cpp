/*
 * Builds the popup's panel, its row of boss slots and the two effects over it, and stores in
 * PopupBossCollection the references it needs at run time. The slot helpers are pure arithmetic on
 * the boss count and give each slot a wide and a tall place. Build creates the wide layout
 * directly and records the tall one as placements in PanelFit, so a rect that differs between the
 * two must get both. One picture scale is worked out before the slots, since it has to suit both
 * layouts.
 */
#include "scenes/boss_collection_builder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/prop_skeletons.h"
#include "art/skeleton_library.h"
#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_system.h"
#include "scenes/popup_builder.h"
#include "scenes/skeleton_picture_box.h"
#include "scenes/ui_builder.h"
#include "ui/match/collection_item.h"
#include "ui/match/panel_fit.h"
#include "ui/match/popup_boss_collection.h"

namespace game {

using namespace engine;

namespace {
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 PANEL{1400, 760};
// Slots are placed relative to the row, so moving this shifts slots, mark and sparkles together.
constexpr Vector2 ROW_AT{0, 60};  // the slots' middle, from the panel's, in both layouts
constexpr float ROW_WIDTH = 1300;
constexpr float SLOT_HEIGHT = 320;
constexpr float SLOT_GAP = 16;
constexpr float PICTURE_INSET = 24;  // between a boss and its slot's rim
// An upright phone lays the slots out in rows of three on a narrower, taller panel.
constexpr int TALL_COLUMNS = 3;
constexpr float TALL_ROW_WIDTH = 780;
// The extra 24 is the vertical gap between two rows of slots.
constexpr float TALL_ROW_HEIGHT = SLOT_HEIGHT + 24;
constexpr Vector2 TALL_PANEL{900, 1100};

// A slot's place and size in the row (its anchor the row's left middle).
struct SlotPlace {
    Vector2 position;
    Vector2 size;
};

// Splits the row's width evenly and returns the centre of the slot's share, so count must be at
// least 1. With five bosses a cell is 1300 / 5 = 260 wide: slot 0 is centred at x 130, slot 1 at
// 390, and each is 244 wide after the gap.
SlotPlace WideSlot(int index, int count) {
    const float cell = ROW_WIDTH / static_cast<float>(count);
    return {{cell * (static_cast<float>(index) + 0.5f), 0}, {cell - SLOT_GAP, SLOT_HEIGHT}};
}

// The row count is rounded up so that a partly filled last row still gets its full height: five
// bosses give (5 + 2) / 3 = 2 rows, 688 high.
Vector2 TallRowSize(int count) {
    const int rows = (count + TALL_COLUMNS - 1) / TALL_COLUMNS;
    return {TALL_ROW_WIDTH, static_cast<float>(rows) * TALL_ROW_HEIGHT};
}

// Fills the rows from left to right and top to bottom, with y measured from the middle of the
// whole block. For index 4 of 5, column 1 and row 1 give x = 260 * 1.5 = 390 and y = (1 - 1 - 0.5)
// * 344 = -172. A last row that is not full stays aligned to the left.
SlotPlace TallSlot(int index, int count) {
    const float rows = TallRowSize(count).y / TALL_ROW_HEIGHT;
    const float cell = TALL_ROW_WIDTH / TALL_COLUMNS;
    const float column = static_cast<float>(index % TALL_COLUMNS);
    const float row = static_cast<float>(index / TALL_COLUMNS);
    const float y = (rows / 2 - row - 0.5f) * TALL_ROW_HEIGHT;
    return {{cell * (column + 0.5f), y}, {cell - SLOT_GAP, SLOT_HEIGHT}};
}

// The scale at which every boss fits inside the narrower of its slot's two shapes.
float PictureScale(int count) {
    std::vector<std::string> skins;
    // Skins are named from "1", while slots are indexed from 0.
    for (int i = 1; i <= count; ++i) skins.push_back(std::to_string(i));
    const Vector2 wide = WideSlot(0, count).size;
    const Vector2 tall = TallSlot(0, count).size;
    // The smaller width and height are taken separately, so one scale holds whichever layout is
    // showing. Five bosses leave 244 - 48 = 196 by 320 - 48 = 272; from six on, the wide cell is
    // the narrower one. The width stays positive up to 20 bosses (65 - 16 - 48 = 1).
    const Vector2 room{std::min(wide.x, tall.x) - 2 * PICTURE_INSET,
                       std::min(wide.y, tall.y) - 2 * PICTURE_INSET};
    return SkeletonPictureBox::FitScale(SkeletonLibrary::Get(PropSkeletons::CAGED_BOSS), skins, room);
}
}  // namespace

SkeletonGraphic& BossCollectionBuilder::BossPicture(Scene& scene, RectTransform& parent, Vector2 position,
                                                    float scale) {
    RectTransform& rect = UiBuilder::Rect(scene, "Boss", parent, CENTRE, position, {200, 300});
    // The scale sits on the rect, so the 200 by 300 size given above is multiplied by it too.
    rect.SetLocalScale({scale, scale, 1});
    SkeletonGraphic& graphic = rect.gameObject().AddComponent<SkeletonGraphic>();
    graphic.skeletonDataAsset = SkeletonLibrary::Get(PropSkeletons::CAGED_BOSS);
    graphic.initialSkinName = "1";
    // Keeps the boss's animation independent of the game's time scale.
    graphic.unscaledTime = true;
    return graphic;
}

PopupBossCollection& BossCollectionBuilder::Build(Scene& scene, RectTransform& parent, int bossCount) {
    RectTransform& panel = PopupBuilder::Panel(scene, "Collection", parent, PANEL, "Boss collection");
    PanelFit& fit = panel.gameObject().AddComponent<PanelFit>();
    fit.tallSize = TALL_PANEL;
    // The popup component goes on the panel's parent, not on the panel, and that parent is the
    // object the focus group is looked up on at the end.
    GameObject& collectionRoot = panel.parent()->gameObject();
    PopupBossCollection& collection = collectionRoot.AddComponent<PopupBossCollection>();
    RectTransform& row =
        UiBuilder::Rect(scene, "Items", panel, CENTRE, ROW_AT, {ROW_WIDTH, SLOT_HEIGHT + 20});
    // The row keeps its position and changes only its size; the slots' tall positions count from
    // the left edge of this resized row.
    fit.tallPlacements.push_back({row, ROW_AT, TallRowSize(bossCount)});
    const float scale = PictureScale(bossCount);
    const auto boss = SkeletonLibrary::Get(PropSkeletons::CAGED_BOSS);
    for (int i = 0; i < bossCount; ++i) {
        const SlotPlace wide = WideSlot(i, bossCount);
        const SlotPlace tall = TallSlot(i, bossCount);
        RectTransform& slot = UiBuilder::Rect(scene, "Item", row, {0, 0.5f}, wide.position, wide.size);
        // The computed places are slot centres, so the pivot is the centre even though the anchor
        // is the row's left edge.
        slot.SetPivot({0.5f, 0.5f});
        fit.tallPlacements.push_back({slot, tall.position, tall.size});
        Image& back = UiBuilder::Picture(slot, "button_secondary", Image::Type::Sliced);
        CollectionItem& item = slot.gameObject().AddComponent<CollectionItem>();
        // Each boss stands centred on its own picture (the item puts on the skin of its place in the row).
        const Vector2 middle = SkeletonPictureBox::Middle(boss, {std::to_string(i + 1)});
        // Shifting by the negated, scaled middle brings the centre of the boss's box onto the
        // slot's centre: a middle of {0, 4} at scale 20 gives a position of {0, -80}.
        item.itemSkeleton = BossPicture(scene, slot, middle * -scale, scale);
        Button& button = slot.gameObject().AddComponent<Button>();
        button.targetGraphic = back;
        item.button = button;
        // The order matters: items[i] belongs to the boss whose skin is i + 1.
        collection.items.emplace_back(item);
    }
    const Vector2 markGrowth{SLOT_GAP - 4, 12};  // the mark frames its slot
    // Slots share one size within a layout, so slot 0 serves for any of them. The growth of 12
    // puts 6 units outside the slot on either side, which stays within the 16 unit gap to its
    // neighbour.
    RectTransform& mark =
        UiBuilder::Rect(scene, "NewMark", row, CENTRE, {0, 0}, WideSlot(0, bossCount).size + markGrowth);
    fit.tallPlacements.push_back({mark, {0, 0}, TallSlot(0, bossCount).size + markGrowth});
    // The mark lies over a slot, so it must not take the clicks meant for the slot's button.
    UiBuilder::Picture(mark, "new_mark", Image::Type::Sliced).raycastTarget = false;
    UiBuilder::Label(scene, "New", mark, {0.5f, 1}, {0, 18}, {160, 48}, 36, Text::Alignment::MiddleCenter,
                     UiPalette::GOLD, true)
        .text = "NEW";
    mark.gameObject().SetActive(false);
    collection.newMark = mark.gameObject();
    GameObject& claim = UiBuilder::Sparkles(scene, "ClaimEff", row, 150, true).gameObject();
    claim.SetActive(false);  // lit on the boss just claimed
    collection.claimEff = claim.GetComponent<UiParticleSystem>();
    collection.closeButton = PopupBuilder::TextButton(scene, "Continue", panel, "Continue",
                                                      PopupBuilder::Kind::Primary, BOTTOM, {0, 90});
    // No focus group is added here, so the popup's root must already carry one when this line
    // runs.
    collectionRoot.GetComponent<FocusGroup>()->firstSelected = collection.closeButton;
    return collection;
}

}  // namespace game
