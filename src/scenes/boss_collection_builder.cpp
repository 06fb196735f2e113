#include "scenes/boss_collection_builder.h"

#include "art/prop_skeletons.h"
#include "art/skeleton_library.h"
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
#include "scenes/popup_builder.h"
#include "scenes/ui_builder.h"
#include "ui/match/collection_item.h"
#include "ui/match/popup_boss_collection.h"

namespace game {

using namespace engine;

namespace {
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr float ROW_WIDTH = 1300;
}  // namespace

SkeletonGraphic& BossCollectionBuilder::BossPicture(Scene& scene, RectTransform& parent, Vector2 position,
                                                    float scale) {
    RectTransform& rect = UiBuilder::Rect(scene, "Boss", parent, CENTRE, position, {200, 300});
    rect.SetLocalScale({scale, scale, 1});
    SkeletonGraphic& graphic = rect.gameObject().AddComponent<SkeletonGraphic>();
    graphic.skeletonDataAsset = SkeletonLibrary::Get(PropSkeletons::CAGED_BOSS);
    graphic.initialSkinName = "1";
    graphic.unscaledTime = true;
    return graphic;
}

PopupBossCollection& BossCollectionBuilder::Build(Scene& scene, RectTransform& parent, int bossCount) {
    RectTransform& panel = PopupBuilder::Panel(scene, "Collection", parent, {1400, 760}, "Boss collection");
    panel.gameObject().AddComponent<FitToCanvas>();  // shrinks on a screen narrower than the row
    GameObject& collectionRoot = panel.parent()->gameObject();
    PopupBossCollection& collection = collectionRoot.AddComponent<PopupBossCollection>();
    RectTransform& row = UiBuilder::Rect(scene, "Items", panel, CENTRE, {0, 60}, {ROW_WIDTH, 340});
    const float cell = ROW_WIDTH / static_cast<float>(bossCount);
    for (int i = 0; i < bossCount; ++i) {
        RectTransform& slot =
            UiBuilder::Rect(scene, "Item", row, {0, 0.5f}, {cell * (i + 0.5f), 0}, {cell - 16, 320});
        slot.SetPivot({0.5f, 0.5f});
        Image& back = UiBuilder::Picture(slot, "button_secondary", Image::Type::Sliced);
        CollectionItem& item = slot.gameObject().AddComponent<CollectionItem>();
        item.itemSkeleton = BossPicture(scene, slot, {0, 10}, BOSS_SCALE * 0.55f);
        Button& button = slot.gameObject().AddComponent<Button>();
        button.targetGraphic = back;
        item.button = button;
        collection.items.emplace_back(item);
    }
    RectTransform& mark = UiBuilder::Rect(scene, "NewMark", row, CENTRE, {0, 0}, {cell - 4, 332});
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
    collectionRoot.GetComponent<FocusGroup>()->firstSelected = collection.closeButton;
    return collection;
}

}  // namespace game
