#include "scenes/menu_scene.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/fish_skeleton_builder.h"
#include "art/skeleton_library.h"
#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fit_to_canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/user_name.h"
#include "scenes/boss_collection_builder.h"
#include "scenes/matchmaking_popup_builder.h"
#include "scenes/offline_reward_popup_builder.h"
#include "scenes/popup_builder.h"
#include "scenes/rating_popup_builder.h"
#include "scenes/setting_popup_builder.h"
#include "scenes/shop_popup_builder.h"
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
#include "ui/menu/popup_shop.h"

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
constexpr Vector2 NAME_FIELD{380, 110};
constexpr Vector2 BAR{320, 44};       // the map's progress bar
constexpr float PREVIEW_WIDTH = 760;  // canvas units the previewed fish and sword span
constexpr float PREVIEW_Y = 110;      // above the middle, clear of the boosters
// The preview shrinks on a narrow screen (an upright phone) to keep this far from the canvas's sides: clear
// of the shop buttons' column.
constexpr float PREVIEW_SIDE_ROOM = MARGIN + ICON + GAP;
constexpr float MAP_BOX_HEIGHT = 320;
constexpr Color DEEP_WATER{0.01f, 0.09f, 0.2f, 1};
constexpr Color SOFT_TEXT{0.8f, 0.92f, 1.0f, 1};

RectTransform& HudPanel(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor,
                        Vector2 position, Vector2 size) {
    RectTransform& rect = UiBuilder::Rect(scene, name, parent, anchor, position, size);
    UiBuilder::Picture(rect, "hud_panel", Image::Type::Sliced);
    return rect;
}

// A button (or a control that is one) whose face of `size` is drawn by `sprite`, with the gold focus rim
// (`rimSprite`, 20 units larger) behind it.
template <class B = Button>
B& FocusableButton(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const std::string& sprite, const std::string& rimSprite,
                   Image::Type type = Image::Type::Simple) {
    GameObject& rim =
        PopupBuilder::FocusRim(scene, name + "Focus", parent, anchor, position, size, rimSprite, type);
    Image& face = UiBuilder::Picture(scene, name, parent, anchor, position, size, sprite, type);
    B& button = face.gameObject().AddComponent<B>();
    button.targetGraphic = face;
    button.focusMark = rim;
    return button;
}

// A round icon button with its caption under it.
Button& IconButton(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                   const std::string& icon, const std::string& caption) {
    Button& button = FocusableButton(scene, name, parent, anchor, position, {ICON, ICON}, icon, "icon_focus");
    Image& face = *button.targetGraphic;
    if (!caption.empty())
        UiBuilder::ShadowedLabel(scene, "Caption", *face.rectTransform(), BOTTOM, {0, -46}, {260, 44}, 30,
                                 Align::MiddleCenter, caption, Color::white(), true);
    return button;
}

// A skeleton of `data` in its setup pose with `skin` on.
Skeleton Posed(const std::shared_ptr<const SkeletonData>& data, const std::string& skin) {
    Skeleton skeleton(data);
    skeleton.SetSkin(skin);
    skeleton.SetSlotsToSetupPose();
    return skeleton;
}

// The box the player's fish and its sword cover together, in the fish's skeleton units.
Aabb PreviewBox() {
    const std::string fishSkin = std::to_string(MainModel::currentFish);
    Skeleton fish = Posed(SkeletonLibrary::Fish(), fishSkin);
    Skeleton sword = Posed(SkeletonLibrary::Sword(),
                           GameConstant::WEAPON_HEADER + std::to_string(MainModel::currentSword) + "_1");
    Aabb box = SkeletonPictureBox::Of(fish);
    const Vector2 mount = MainContent::WeaponPoint(fish, fishSkin).value_or(Vector2{});
    const Aabb blade = SkeletonPictureBox::Of(sword);
    if (blade.valid()) {
        box.Include(blade.min + mount);
        box.Include(blade.max + mount);
    }
    return box;
}

// The fish preview: the fish skeleton with the sword as its child, the two together PREVIEW_WIDTH wide and
// centred on the preview's place.
MainContent& BuildContent(Scene& scene, RectTransform& canvas) {
    RectTransform& holder = UiBuilder::Rect(scene, "MainContent", canvas, CENTRE, {0, PREVIEW_Y},
                                            {PREVIEW_WIDTH, PREVIEW_WIDTH / 2});
    MainContent& content = holder.gameObject().AddComponent<MainContent>();
    holder.gameObject().AddComponent<FitToCanvas>().margin = PREVIEW_SIDE_ROOM;
    const Aabb box = PreviewBox();
    const float width = box.valid() ? std::max(box.max.x - box.min.x, 1e-3f) : 1;
    const float scale = PREVIEW_WIDTH / width;
    const Vector2 middle = box.valid() ? (box.min + box.max) * 0.5f : Vector2{};
    RectTransform& fish = UiBuilder::Rect(scene, "Fish", holder, CENTRE, middle * -scale, {1, 1});
    fish.SetLocalScale({scale, scale, 1});
    SkeletonGraphic& body = fish.gameObject().AddComponent<SkeletonGraphic>();
    body.skeletonDataAsset = SkeletonLibrary::Fish();
    body.startingAnimation = FishSkeletonBuilder::ANIM_IDLE;
    body.loop = true;
    RectTransform& sword = UiBuilder::Rect(scene, "Sword", fish, CENTRE, {0, 0}, {1, 1});
    SkeletonGraphic& blade = sword.gameObject().AddComponent<SkeletonGraphic>();
    blade.skeletonDataAsset = SkeletonLibrary::Sword();
    content.fishSkeleton = body;
    content.swordSkeleton = blade;
    return content;
}

// The name field: its caption above it, the typed name in it, a hint while it is empty.
void BuildNameField(Scene& scene, RectTransform& panel, MainCanvas& menu) {
    InputField& field =
        FocusableButton<InputField>(scene, "NameField", panel, TOP_LEFT, {MARGIN, -MARGIN - 40}, NAME_FIELD,
                                    "name_field", "button_focus", Image::Type::Sliced);
    RectTransform& well = *field.targetGraphic->rectTransform();
    UiBuilder::ShadowedLabel(scene, "Caption", well, TOP_LEFT, {24, 44}, {NAME_FIELD.x - 48, 40}, 28,
                             Align::MiddleLeft, "Your name", SOFT_TEXT, false);
    field.textComponent = UiBuilder::Label(scene, "Text", well, LEFT, {32, 0}, {NAME_FIELD.x - 56, 80}, 44,
                                           Align::MiddleLeft, Color::white(), true);
    Text& hint = UiBuilder::Label(scene, "Placeholder", well, LEFT, {32, 0}, {NAME_FIELD.x - 56, 80}, 40,
                                  Align::MiddleLeft, Color{0.8f, 0.92f, 1.0f, 0.5f});
    hint.text = "Type a name";
    field.placeholder = hint;
    field.characterLimit = static_cast<int>(UserName::MAX_CHARS);
    menu.inputField = field;
}

void BuildSideButtons(Scene& scene, RectTransform& panel, MainCanvas& menu) {
    RectTransform& column =
        UiBuilder::Rect(scene, "Shops", panel, RIGHT, {-MARGIN, 0}, {ICON, 3 * ICON + 4 * GAP + 80});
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
        Button& button = FocusableButton(scene, "Booster", row, CENTRE, {x, 0}, {ITEM, ITEM}, "hud_panel",
                                         "button_focus", Image::Type::Sliced);
        RectTransform& item = *button.targetGraphic->rectTransform();
        UiBuilder::Picture(scene, "Icon", item, CENTRE, {0, 0}, {96, 96}, ICONS[i]).raycastTarget = false;
        UiBuilder::Picture(scene, "Available", item, TOP_RIGHT, {-4, -4}, {56, 56}, "ad_badge")
            .raycastTarget = false;
        Image& taken =
            UiBuilder::Picture(scene, "Taken", item, TOP_RIGHT, {-4, -4}, {60, 60}, "booster_taken");
        taken.raycastTarget = false;
        taken.gameObject().SetActive(false);
        // Child 0 is the icon; the looks are children 1 and 2.
        bar.boostItems.emplace_back(item);
    }
}

void BuildMapProgress(Scene& scene, RectTransform& panel) {
    // Under the name, where it stays clear of the fish on every screen shape.
    RectTransform& box =
        HudPanel(scene, "MapProgress", panel, TOP_LEFT, {MARGIN, -MARGIN - 40 - NAME_FIELD.y - GAP},
                 {NAME_FIELD.x, MAP_BOX_HEIGHT});
    MapUnlockProcess& process = box.gameObject().AddComponent<MapUnlockProcess>();
    UiBuilder::Label(scene, "Title", box, {0.5f, 1}, {0, -34}, {BAR.x, 60}, 40, Align::MiddleCenter,
                     UiPalette::GOLD, true)
        .text = "New map";
    RectTransform& bar = UiBuilder::Rect(scene, "Bar", box, CENTRE, {0, 50}, BAR);
    UiBuilder::Picture(bar, "progress_back", Image::Type::Sliced);
    Image& done =
        UiBuilder::Picture(scene, "Done", bar, LEFT, {0, 0}, BAR, "progress_fill", Image::Type::Filled);
    process.bottomProcess = done;
    // What is still to go fills from the other end: a veil over the bar, mirrored.
    Image& left =
        UiBuilder::Picture(scene, "ToGo", bar, CENTRE, {0, 0}, BAR, "progress_fill", Image::Type::Filled);
    left.color = Color{0.01f, 0.05f, 0.12f, 0.55f};
    left.rectTransform()->SetLocalScale({-1, 1, 1});
    left.raycastTarget = false;
    process.topProcess = left;
    process.processText = UiBuilder::Label(scene, "Wins", box, CENTRE, {0, -10}, {BAR.x, 56}, 36,
                                           Align::MiddleCenter, Color::white(), true);
    Button& get = FocusableButton(scene, "Get", box, BOTTOM, {0, 24}, {240, 80}, "button_primary",
                                  "button_focus", Image::Type::Sliced);
    UiBuilder::Label(scene, "Label", *get.targetGraphic->rectTransform(), CENTRE, {0, 0}, {220, 60}, 36,
                     Align::MiddleCenter, Color::white(), true)
        .text = "Open";
    process.getButton = get;
}

void BuildCoins(Scene& scene, RectTransform& canvas) {
    RectTransform& box =
        HudPanel(scene, "Coins", canvas, TOP_RIGHT, {-MARGIN - ICON - GAP, -MARGIN}, {280, ICON});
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
    manager.myMatchMaking = MatchmakingPopupBuilder::Build(scene, layer);
    manager.myShop = ShopPopupBuilder::Build(scene, layer);
    manager.myCollection = BossCollectionBuilder::Build(scene, layer, MainModel::girlBossAmount).gameObject();
    manager.mySetting = SettingPopupBuilder::Build(scene, layer);
    manager.myRateGame = RatingPopupBuilder::Build(scene, layer);
    manager.myOfflineReward = OfflineRewardPopupBuilder::Build(scene, layer);
    return manager;
}

// Dropped in by the map's button once its wins are in; waits above the screen. Its heights are measured from
// the middle of a 16:9 screen, so it moves in an area of that size hung from the top edge on every shape.
void BuildNotice(Scene& scene, RectTransform& canvas) {
    RectTransform& area =
        UiBuilder::Rect(scene, "NoticeArea", canvas, {0.5f, 1}, {0, 0}, Canvas::REFERENCE_RESOLUTION);
    RectTransform& banner = HudPanel(scene, "Notify", area, CENTRE, {0, Notify::HIDDEN_Y}, {900, 130});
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

    RectTransform& panel = UiBuilder::Stretch(scene, "MainPanel", canvas);
    // On the panel, so the preview comes back with it after a popup and shows a fish chosen in the shop.
    BuildContent(scene, panel);
    MainCanvas& menu = canvas.gameObject().AddComponent<MainCanvas>();
    menu.mainPanel = panel.gameObject();
    BuildNameField(scene, panel, menu);
    BuildSideButtons(scene, panel, menu);
    BuildMapProgress(scene, panel);
    BuildBoosters(scene, panel);
    menu.playButton =
        PopupBuilder::TextButton(scene, "Play", panel, "PLAY", PopupBuilder::Kind::Primary, BOTTOM, {0, 220});
    menu.settingButton =
        IconButton(scene, "Settings", panel, TOP_RIGHT, {-MARGIN, -MARGIN}, "icon_settings", "");
    panel.gameObject().AddComponent<FocusGroup>().firstSelected = menu.playButton;
    BuildCoins(scene, canvas);

    PopupManager& popups = BuildPopups(scene, canvas);
    menu.popupManager = popups;
    menu.myShop = popups.myShop->GetComponent<PopupShop>();
    BuildNotice(scene, canvas);
    menu.noInternetNotice = BuildNoInternetNotice(scene, canvas);
}

}  // namespace game
