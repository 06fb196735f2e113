#include "scenes/menu_scene.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/skeleton_library.h"
#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "scenes/boss_collection_builder.h"
#include "scenes/popup_builder.h"
#include "scenes/skeleton_picture_box.h"
#include "scenes/ui_builder.h"
#include "ui/match/notify.h"
#include "ui/match/popup_boss_collection.h"
#include "ui/menu/boost_container_ui.h"
#include "ui/menu/coin_display.h"
#include "ui/menu/main_canvas.h"
#include "ui/menu/main_content.h"
#include "ui/menu/map_unlock_process.h"
#include "ui/menu/popup_manager.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;

namespace {

constexpr Vector2 TOP_LEFT{0, 1};
constexpr Vector2 TOP_RIGHT{1, 1};
constexpr Vector2 LEFT{0, 0.5f};
constexpr Vector2 RIGHT{1, 0.5f};
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 BOTTOM_RIGHT{1, 0};
constexpr float MARGIN = 48;
constexpr float GAP = 24;
constexpr float ICON = 130;
constexpr float FISH_WIDTH = 640;  // canvas units the previewed fish spans
constexpr Color DEEP_WATER{0.01f, 0.09f, 0.2f, 1};
constexpr Color SOFT_TEXT{0.8f, 0.92f, 1.0f, 1};

RectTransform& HudPanel(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor,
                        Vector2 position, Vector2 size) {
    RectTransform& rect = UiBuilder::Rect(scene, name, parent, anchor, position, size);
    UiBuilder::Picture(rect, "hud_panel", Image::Type::Sliced);
    return rect;
}

// A round icon button with its caption under it.
Button& IconButton(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                   const std::string& icon, const std::string& caption) {
    Image& face = UiBuilder::Picture(scene, name, parent, anchor, position, {ICON, ICON}, icon);
    UiBuilder::Label(scene, "Caption", *face.rectTransform(), BOTTOM, {0, -46}, {260, 44}, 30,
                     Align::MiddleCenter, Color::white(), true)
        .text = caption;
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = face;
    return button;
}

// The fish preview: the fish skeleton, scaled to span FISH_WIDTH, with the sword as its child.
MainContent& BuildContent(Scene& scene, RectTransform& canvas) {
    RectTransform& holder = UiBuilder::Rect(scene, "MainContent", canvas, CENTRE, {0, 40}, {FISH_WIDTH, 400});
    MainContent& content = holder.gameObject().AddComponent<MainContent>();
    Skeleton posed(SkeletonLibrary::Fish());
    posed.SetSkin(std::to_string(MainModel::currentFish));
    posed.SetSlotsToSetupPose();
    const Aabb box = SkeletonPictureBox::Of(posed);
    const float width = box.valid() ? std::max(box.max.x - box.min.x, 1e-3f) : 1;
    const float scale = FISH_WIDTH / width;
    RectTransform& fish = UiBuilder::Rect(scene, "Fish", holder, CENTRE, {0, 0}, {width, width * 0.5f});
    fish.SetLocalScale({scale, scale, 1});
    SkeletonGraphic& body = fish.gameObject().AddComponent<SkeletonGraphic>();
    body.skeletonDataAsset = SkeletonLibrary::Fish();
    body.startingAnimation = "idle";
    body.loop = true;
    RectTransform& sword = UiBuilder::Rect(scene, "Sword", fish, CENTRE, {0, 0}, {1, 1});
    SkeletonGraphic& blade = sword.gameObject().AddComponent<SkeletonGraphic>();
    blade.skeletonDataAsset = SkeletonLibrary::Sword();
    content.fishSkeleton = body;
    content.swordSkeleton = blade;
    return content;
}

RectTransform& BuildNameField(Scene& scene, RectTransform& panel, MainCanvas& menu) {
    RectTransform& field = *UiBuilder::Picture(scene, "NameField", panel, TOP_LEFT, {MARGIN, -MARGIN - 40},
                                               {560, 110}, "name_field", Image::Type::Sliced)
                                .rectTransform();
    UiBuilder::Label(scene, "Caption", field, TOP_LEFT, {24, 44}, {500, 40}, 28, Align::MiddleLeft, SOFT_TEXT)
        .text = "Your name";
    menu.inputField = UiBuilder::Label(scene, "Text", field, LEFT, {32, 0}, {500, 80}, 44, Align::MiddleLeft,
                                       Color::white(), true);
    return field;
}

void BuildSideButtons(Scene& scene, RectTransform& panel, MainCanvas& menu) {
    RectTransform& column =
        UiBuilder::Rect(scene, "Shops", panel, LEFT, {MARGIN, 0}, {ICON, 3 * ICON + 4 * GAP + 80});
    const float step = ICON + 2 * GAP + 30;
    menu.fishShopButton =
        IconButton(scene, "FishShop", column, {0.5f, 0.5f}, {0, step}, "icon_fish_shop", "Fish");
    menu.swordShopButton =
        IconButton(scene, "SwordShop", column, {0.5f, 0.5f}, {0, 0}, "icon_sword_shop", "Swords");
    menu.collectionButton =
        IconButton(scene, "Collection", column, {0.5f, 0.5f}, {0, -step}, "icon_collection", "Bosses");
}

// The three boosters above Play: each shows its icon with the watch-an-ad badge (child 1) until taken, then
// the tick (child 2).
void BuildBoosters(Scene& scene, RectTransform& panel) {
    constexpr std::array<const char*, 3> ICONS{"boost_magnet", "boost_shield", "boost_mana"};
    constexpr float ITEM = 140;
    RectTransform& row =
        UiBuilder::Rect(scene, "Boosters", panel, BOTTOM, {0, 390}, {3 * ITEM + 2 * GAP, ITEM});
    BoostContainerUI& bar = row.gameObject().AddComponent<BoostContainerUI>();
    for (std::size_t i = 0; i < ICONS.size(); ++i) {
        const float x = (static_cast<float>(i) - 1) * (ITEM + GAP);
        Image& back = UiBuilder::Picture(scene, "Booster", row, CENTRE, {x, 0}, {ITEM, ITEM}, "hud_panel",
                                         Image::Type::Sliced);
        RectTransform& item = *back.rectTransform();
        UiBuilder::Picture(scene, "Icon", item, CENTRE, {0, 0}, {96, 96}, ICONS[i]).raycastTarget = false;
        UiBuilder::Picture(scene, "Available", item, TOP_RIGHT, {-4, -4}, {56, 56}, "ad_badge")
            .raycastTarget = false;
        Image& taken =
            UiBuilder::Picture(scene, "Taken", item, TOP_RIGHT, {-4, -4}, {60, 60}, "booster_taken");
        taken.raycastTarget = false;
        taken.gameObject().SetActive(false);
        // Child 0 is the icon; the looks are children 1 and 2.
        Button& button = back.gameObject().AddComponent<Button>();
        button.targetGraphic = back;
        bar.boostItems.emplace_back(item);
    }
}

void BuildMapProgress(Scene& scene, RectTransform& panel) {
    RectTransform& box = HudPanel(scene, "MapProgress", panel, RIGHT, {-MARGIN, 0}, {440, 300});
    MapUnlockProcess& process = box.gameObject().AddComponent<MapUnlockProcess>();
    UiBuilder::Label(scene, "Title", box, {0.5f, 1}, {0, -34}, {400, 60}, 40, Align::MiddleCenter,
                     UiPalette::GOLD, true)
        .text = "New map";
    RectTransform& bar = UiBuilder::Rect(scene, "Bar", box, CENTRE, {0, 20}, {380, 44});
    UiBuilder::Picture(bar, "progress_back", Image::Type::Sliced);
    Image& done =
        UiBuilder::Picture(scene, "Done", bar, LEFT, {0, 0}, {380, 44}, "progress_fill", Image::Type::Filled);
    process.bottomProcess = done;
    // What is still to go fills from the other end: a veil over the bar, mirrored.
    Image& left = UiBuilder::Picture(scene, "ToGo", bar, RIGHT, {0, 0}, {380, 44}, "", Image::Type::Filled);
    left.color = Color{0.01f, 0.05f, 0.12f, 0.55f};
    left.rectTransform()->SetLocalScale({-1, 1, 1});
    left.raycastTarget = false;
    process.topProcess = left;
    process.processText = UiBuilder::Label(scene, "Wins", box, CENTRE, {0, -36}, {400, 56}, 36,
                                           Align::MiddleCenter, Color::white(), true);
    Image& get = UiBuilder::Picture(scene, "Get", box, BOTTOM, {0, 24}, {240, 80}, "button_primary",
                                    Image::Type::Sliced);
    UiBuilder::Label(scene, "Label", *get.rectTransform(), CENTRE, {0, 0}, {220, 60}, 36, Align::MiddleCenter,
                     Color::white(), true)
        .text = "Open";
    Button& button = get.gameObject().AddComponent<Button>();
    button.targetGraphic = get;
    process.getButton = button;
}

void BuildCoins(Scene& scene, RectTransform& canvas) {
    RectTransform& box =
        HudPanel(scene, "Coins", canvas, TOP_RIGHT, {-MARGIN - ICON - GAP, -MARGIN}, {320, ICON});
    UiBuilder::Picture(scene, "Coin", box, LEFT, {16, 0}, {84, 84}, "coin");
    CoinDisplay& display = box.gameObject().AddComponent<CoinDisplay>();
    display.coinText = UiBuilder::Label(scene, "Total", box, RIGHT, {-24, 0}, {200, 80}, 56,
                                        Align::MiddleRight, UiPalette::GOLD, true);
}

// The popups over the menu, each built hidden, under the dimmer on the manager's own object.
PopupManager& BuildPopups(Scene& scene, RectTransform& canvas) {
    RectTransform& layer = UiBuilder::Stretch(scene, "PopupManager", canvas);
    Image& dimmer = layer.gameObject().AddComponent<Image>();
    dimmer.color = Color{0, 0, 0, 0};
    dimmer.raycastTarget = false;
    PopupManager& manager = layer.gameObject().AddComponent<PopupManager>();
    manager.myCollection = BossCollectionBuilder::Build(scene, layer, MainModel::girlBossAmount).gameObject();
    return manager;
}

// Dropped in by the map's button once its wins are in; waits above the screen.
void BuildNotice(Scene& scene, RectTransform& canvas) {
    RectTransform& banner = HudPanel(scene, "Notify", canvas, CENTRE, {0, Notify::HIDDEN_Y}, {900, 130});
    banner.gameObject().AddComponent<Notify>();
    UiBuilder::Label(scene, "Text", banner, CENTRE, {0, 0}, {860, 100}, 44, Align::MiddleCenter,
                     UiPalette::GOLD, true)
        .text = "A new reef is on its way!";
}

GameObject& BuildNoInternetNotice(Scene& scene, RectTransform& canvas) {
    RectTransform& dim = UiBuilder::Stretch(scene, "NoInternetNotice", canvas);
    dim.gameObject().AddComponent<Image>().color = Color{0, 0.02f, 0.06f, 0.65f};
    RectTransform& panel = HudPanel(scene, "Panel", dim, CENTRE, {0, 0}, {900, 300});
    UiBuilder::Label(scene, "Title", panel, {0.5f, 1}, {0, -40}, {860, 110}, 72, Align::MiddleCenter,
                     UiPalette::GOLD, true)
        .text = "No connection";
    UiBuilder::Label(scene, "Hint", panel, BOTTOM, {0, 40}, {860, 120}, 36, Align::MiddleCenter,
                     Color::white())
        .text = "The menu waits until the network is back.";
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

}  // namespace

void MenuScene::Register() {
    SceneManager::Register(BUILD_INDEX, "Menu", [](Scene& scene) { Build(scene); });
}

void MenuScene::Build(Scene& scene) {
    UiBuilder::BackgroundCamera(scene, DEEP_WATER);
    RectTransform& canvas = UiBuilder::Canvas(scene);
    UiBuilder::Picture(UiBuilder::Stretch(scene, "Sea", canvas), "menu_sea").raycastTarget = false;
    BuildContent(scene, canvas);

    RectTransform& panel = UiBuilder::Stretch(scene, "MainPanel", canvas);
    MainCanvas& menu = canvas.gameObject().AddComponent<MainCanvas>();
    menu.mainPanel = panel.gameObject();
    BuildNameField(scene, panel, menu);
    BuildSideButtons(scene, panel, menu);
    BuildMapProgress(scene, panel);
    BuildBoosters(scene, panel);
    menu.playButton =
        PopupBuilder::TextButton(scene, "Play", panel, "PLAY", PopupBuilder::Kind::Primary, BOTTOM, {0, 220});
    BuildCoins(scene, canvas);
    menu.settingButton =
        IconButton(scene, "Settings", canvas, TOP_RIGHT, {-MARGIN, -MARGIN}, "icon_settings", "");

    menu.popupManager = BuildPopups(scene, canvas);
    BuildNotice(scene, canvas);
    menu.noInternetNotice = BuildNoInternetNotice(scene, canvas);
}

}  // namespace game
