#include "scenes/shop_popup_builder.h"

#include <string>
#include <vector>

#include "art/skeleton_library.h"
#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/prefab.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "model/game_types.h"
#include "model/main_model.h"
#include "scenes/popup_builder.h"
#include "scenes/skeleton_picture_box.h"
#include "scenes/ui_builder.h"
#include "ui/match/panel_fit.h"
#include "ui/menu/popup_shop.h"
#include "ui/menu/shop_fish_item.h"
#include "ui/menu/shop_fish_tab.h"
#include "ui/menu/shop_sword_item.h"
#include "ui/menu/shop_sword_tab.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;
using Kind = PopupBuilder::Kind;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 TOP{0.5f, 1};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 PANEL_SIZE{1400, 900};
constexpr Vector2 TAB_SIZE{320, 120};
constexpr float TAB_Y = -170;
constexpr Vector2 ITEM_SIZE{330, 430};
constexpr float ITEM_GAP = 24;
constexpr Vector2 PICTURE_SIZE{290, 170};
constexpr Vector2 GET_SIZE{200, 90};
constexpr Vector2 SELECT_SIZE{96, 96};
constexpr float PAGE_BOTTOM = 180;  // the close button sits under the pages

std::vector<std::string> FishSkins() {
    std::vector<std::string> skins;
    for (const FishConfig& row : MainModel::fishLevelConfig.configs)
        skins.push_back(std::to_string(ToInt(row.fishType)));
    return skins;
}

std::vector<std::string> SwordSkins() {
    std::vector<std::string> skins;
    for (const Sword& row : MainModel::swordConfig.swords)
        skins.push_back("kiem_" + std::to_string(ToInt(row.swordType)) + "_1");
    return skins;
}

// The parts both kinds of item share: the plate that takes the tap, the picture, the name, the hint, the
// veil, the lock, the select button and the get button (its label and icons are the fish item's).
struct ItemParts {
    RectTransform* rect = nullptr;
    RectTransform* getButton = nullptr;
};

ItemParts BuildItemParts(Scene& scene, GameObject& go, ShopItem& item, const std::string& skeletonName,
                         const std::string& firstSkin, float pictureScale) {
    auto& rect = static_cast<RectTransform&>(go.transform());
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta(ITEM_SIZE);
    Image& plate = UiBuilder::Picture(rect, "shop_item", Image::Type::Sliced);
    Button& tap = go.AddComponent<Button>();
    tap.targetGraphic = plate;
    tap.pressedScale = 1;  // the item's own tap animation plays instead
    item.itemButton = tap;
    item.nameText = UiBuilder::Label(scene, "Name", rect, TOP, {0, -16}, {ITEM_SIZE.x - 30, 56}, 36,
                                     Align::MiddleCenter, UiPalette::GOLD, true);
    RectTransform& picture = UiBuilder::Rect(scene, "Picture", rect, CENTRE, {0, 60}, PICTURE_SIZE);
    RectTransform& holder = UiBuilder::Rect(scene, "Skeleton", picture, CENTRE, {0, 0}, PICTURE_SIZE);
    holder.SetLocalScale({pictureScale, pictureScale, 1});
    SkeletonGraphic& skeleton = holder.gameObject().AddComponent<SkeletonGraphic>();
    skeleton.skeletonDataAsset = SkeletonLibrary::Get(skeletonName);
    skeleton.initialSkinName = firstSkin;
    skeleton.unscaledTime = true;
    item.skeleton = skeleton;
    Image& veil =
        UiBuilder::Picture(UiBuilder::Stretch(scene, "Gray", rect), "shop_veil", Image::Type::Sliced);
    veil.raycastTarget = false;
    item.grayImage = veil.gameObject();
    Image& lock = UiBuilder::Picture(scene, "Lock", rect, {1, 1}, {-24, -70}, {72, 90}, "shop_lock");
    lock.raycastTarget = false;
    item.lockImage = lock.gameObject();
    item.unlockConditionText = UiBuilder::Label(scene, "Hint", rect, CENTRE, {0, 40}, {ITEM_SIZE.x - 40, 150},
                                                30, Align::MiddleCenter, UiPalette::TEXT, true);
    item.selectedSprite = Resources::LoadSprite("select_on");
    item.unselectSprite = Resources::LoadSprite("select_off");
    Image& select = UiBuilder::Picture(scene, "Select", rect, {0, 0}, {16, 16}, SELECT_SIZE, "select_off");
    select.raycastTarget = false;
    item.buttonSelect = select;
    Image& get = UiBuilder::Picture(scene, "Get", rect, {1, 0}, {-16, 16}, GET_SIZE, "button_primary",
                                    Image::Type::Sliced);
    get.gameObject().AddComponent<Button>().targetGraphic = get;
    item.buttonGet = get.gameObject();
    return {&rect, get.rectTransform()};
}

Prefab FishItem(float pictureScale) {
    return [pictureScale](Scene& scene) -> GameObject& {
        GameObject& go = scene.CreateGameObject("ShopFishItem", GameObject::TransformKind::Rect);
        ShopFishItem& item = go.AddComponent<ShopFishItem>();
        ItemParts parts = BuildItemParts(scene, go, item, "fish", "1", pictureScale);
        item.inforText = UiBuilder::Label(scene, "Infor", *parts.rect, CENTRE, {0, -70},
                                          {ITEM_SIZE.x - 30, 70}, 28, Align::MiddleCenter, UiPalette::TEXT);
        RectTransform& get = *parts.getButton;
        item.iconCoin =
            UiBuilder::Picture(scene, "Coin", get, {0, 0.5f}, {12, 0}, {56, 56}, "coin").gameObject();
        item.iconAds =
            UiBuilder::Picture(scene, "Ads", get, {0, 0.5f}, {10, 0}, {56, 56}, "ad_badge").gameObject();
        item.priceText = UiBuilder::Label(scene, "Price", get, {1, 0.5f}, {-14, 0}, {120, 70}, 36,
                                          Align::MiddleRight, UiPalette::TEXT, true);
        return go;
    };
}

Prefab SwordItem(float pictureScale) {
    return [pictureScale](Scene& scene) -> GameObject& {
        GameObject& go = scene.CreateGameObject("ShopSwordItem", GameObject::TransformKind::Rect);
        ShopSwordItem& item = go.AddComponent<ShopSwordItem>();
        ItemParts parts = BuildItemParts(scene, go, item, "sword", "kiem_1_1", pictureScale);
        UiBuilder::Label(scene, "Label", *parts.getButton, CENTRE, {0, 0}, GET_SIZE - Vector2{20, 20}, 36,
                         Align::MiddleCenter, UiPalette::TEXT, true)
            .text = ShopFishItem::AD_TEXT;
        UiBuilder::Picture(scene, "Ads", *parts.getButton, {1, 1}, {18, 18}, {64, 64}, "ad_badge")
            .raycastTarget = false;
        return go;
    };
}

// A page: a window (masked, scrolled sideways by drag, wheel or focus) over the items' strip.
RectTransform& BuildPage(Scene& scene, RectTransform& content, const std::string& name, ShopTab*& tab,
                         bool fish) {
    RectTransform& page = UiBuilder::Stretch(scene, name, content);
    page.SetOffsetMin({40, PAGE_BOTTOM});
    page.SetOffsetMax({-40, TAB_Y - TAB_SIZE.y / 2 - 24});
    page.gameObject().AddComponent<Mask>();
    RectTransform& strip = UiBuilder::Rect(scene, "Content", page, {0, 0.5f}, {0, 0}, {0, ITEM_SIZE.y});
    ScrollRect& scroll = page.gameObject().AddComponent<ScrollRect>();
    scroll.content = strip;
    scroll.viewport = page;
    scroll.vertical = false;
    if (fish)
        tab = &page.gameObject().AddComponent<ShopFishTab>();
    else
        tab = &page.gameObject().AddComponent<ShopSwordTab>();
    tab->content = strip;
    tab->itemSpacing = ITEM_SIZE.x + ITEM_GAP;
    return page;
}

// The package page: a treasure chest card that says what will come, with nothing to buy.
GameObject& BuildPackagePage(Scene& scene, RectTransform& content) {
    RectTransform& page = UiBuilder::Stretch(scene, "TabPackage", content);
    page.SetOffsetMin({0, PAGE_BOTTOM});
    page.SetOffsetMax({0, TAB_Y - TAB_SIZE.y / 2 - 20});
    Image& card = UiBuilder::Picture(scene, "PackageCard", page, CENTRE, {0, 0}, {520, 440}, "package_card");
    card.raycastTarget = false;
    UiBuilder::Label(scene, "Title", *card.rectTransform(), TOP, {0, -40}, {480, 70}, 44, Align::MiddleCenter,
                     UiPalette::GOLD, true)
        .text = "Packages";
    UiBuilder::Label(scene, "Soon", *card.rectTransform(), BOTTOM, {0, 40}, {480, 100}, 32,
                     Align::MiddleCenter, UiPalette::TEXT)
        .text = "New packages are on their way.\nCome back soon!";
    return page.gameObject();
}

Toggle& BuildTab(Scene& scene, RectTransform& content, const std::string& name, const std::string& label,
                 float x, ToggleGroup& group) {
    Image& back =
        UiBuilder::Picture(scene, name, content, TOP, {x, TAB_Y}, TAB_SIZE, "tab_off", Image::Type::Sliced);
    Toggle& toggle = back.gameObject().AddComponent<Toggle>();
    toggle.targetGraphic = back;
    Image& lit = UiBuilder::Picture(UiBuilder::Stretch(scene, "On", *back.rectTransform()), "tab_on",
                                    Image::Type::Sliced);
    lit.raycastTarget = false;
    toggle.graphic = lit.gameObject();
    UiBuilder::Label(scene, "Label", *back.rectTransform(), CENTRE, {0, 0}, TAB_SIZE - Vector2{20, 20}, 44,
                     Align::MiddleCenter, UiPalette::TEXT, true)
        .text = label;
    toggle.group = group;
    return toggle;
}

}  // namespace

GameObject& ShopPopupBuilder::Build(Scene& scene, RectTransform& canvas) {
    RectTransform& panel = PopupBuilder::Panel(scene, "PopupShop", canvas, PANEL_SIZE, "Shop");
    GameObject& root = panel.parent()->gameObject();
    // The panel sits in the content area, which the shop lowers under the menu's top bar on a 4:3 screen.
    RectTransform& content = UiBuilder::Stretch(scene, "Content", root.transform());
    panel.SetParent(&content, false);
    PopupShop& shop = root.AddComponent<PopupShop>();
    panel.gameObject().AddComponent<PanelFit>();
    shop.contentObject = content;

    ToggleGroup& group = panel.gameObject().AddComponent<ToggleGroup>();
    shop.toggleFish = BuildTab(scene, panel, "TabFishToggle", "Fish", -360, group);
    shop.toggleSword = BuildTab(scene, panel, "TabSwordToggle", "Swords", 0, group);
    shop.togglePackage = BuildTab(scene, panel, "TabPackageToggle", "Packages", 360, group);

    const float fishScale =
        SkeletonPictureBox::FitScale(SkeletonLibrary::Fish(), FishSkins(), PICTURE_SIZE.x);
    const float swordScale =
        SkeletonPictureBox::FitScale(SkeletonLibrary::Sword(), SwordSkins(), PICTURE_SIZE.x);
    ShopTab* fishTab = nullptr;
    ShopTab* swordTab = nullptr;
    shop.tabFish = BuildPage(scene, panel, "TabFish", fishTab, true).gameObject();
    fishTab->myItem = FishItem(fishScale);
    shop.tabSword = BuildPage(scene, panel, "TabSword", swordTab, false).gameObject();
    swordTab->myItem = SwordItem(swordScale);
    shop.tabPackage = BuildPackagePage(scene, panel);

    Button& close =
        PopupBuilder::TextButton(scene, "Close", panel, "Close", Kind::Secondary, BOTTOM, {0, 40});
    shop.closeButton = close;
    root.GetComponent<FocusGroup>()->firstSelected = close;
    shop.HideAllTab();
    shop.InitShopItem();
    return root;
}

}  // namespace game
