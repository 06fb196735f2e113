#include "scenes/shop_popup_builder.h"

#include <memory>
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
#include "ui/menu/coin_display.h"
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
constexpr float TAB_Y = -130;  // the tabs' top edge, from the panel's, under the title
constexpr float TAB_X = 360;
constexpr Vector2 ITEM_SIZE{330, 430};
constexpr float ITEM_GAP = 24;
constexpr Vector2 PICTURE_SIZE{290, 170};
constexpr Vector2 GET_SIZE{200, 90};
constexpr Vector2 SELECT_SIZE{96, 96};
constexpr float PAGE_BOTTOM = 180;  // the close button sits under the pages
// A page's window between the tabs and the close button, from the panel's centre.
constexpr float PAGE_GAP = 24;  // between the tabs and the page
constexpr Vector2 PAGE_EXTENT{PANEL_SIZE.x - 80, PANEL_SIZE.y - PAGE_BOTTOM + TAB_Y - TAB_SIZE.y - PAGE_GAP};
constexpr float PAGE_Y = -PANEL_SIZE.y / 2 + PAGE_BOTTOM + PAGE_EXTENT.y / 2;
// The coin total, beside the close button: what the player can afford, in sight of the prices.
constexpr Vector2 COINS_SIZE{260, 100};
constexpr Vector2 COINS_AT{-PANEL_SIZE.x / 2 + 30 + COINS_SIZE.x / 2, -PANEL_SIZE.y / 2 + 105};

// An upright phone: a narrower panel, the coins under the title, narrower tabs over a narrower page window
// (the same items, scrolled).
constexpr Vector2 TALL_PANEL{900, 1040};
constexpr Vector2 TALL_COINS_AT{0, TALL_PANEL.y / 2 - 170};
constexpr Vector2 TALL_TAB_SIZE{260, 120};
constexpr float TALL_TAB_X = TALL_TAB_SIZE.x + 24;
constexpr float TALL_TAB_Y = TAB_Y - 114;  // under the coins
constexpr Vector2 TALL_PAGE_SIZE{TALL_PANEL.x - 80, PAGE_EXTENT.y};
constexpr float TALL_PAGE_Y = TALL_PANEL.y / 2 + TALL_TAB_Y - TAB_SIZE.y - PAGE_GAP - PAGE_EXTENT.y / 2;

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

// How an item's picture frames its skins: the scale that fits the largest into the picture, and the middle
// of all of them, which sits on the picture's centre.
struct Framing {
    float scale = 1;
    Vector2 middle;
};

Framing FramingOf(const std::shared_ptr<const SkeletonData>& data, const std::vector<std::string>& skins) {
    return {SkeletonPictureBox::FitScale(data, skins, PICTURE_SIZE.x),
            SkeletonPictureBox::Middle(data, skins)};
}

// The parts both kinds of item share: the plate that takes the tap, the picture, the name, the hint, the
// veil, the lock, the select button and the get button (its label and icons are the fish item's).
struct ItemParts {
    RectTransform* rect = nullptr;
    RectTransform* getButton = nullptr;
};

ItemParts BuildItemParts(Scene& scene, GameObject& go, ShopItem& item, const std::string& skeletonName,
                         const std::string& firstSkin, const Framing& framing) {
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
    item.nameText = UiBuilder::Label(scene, "Name", rect, TOP, {0, -12}, {ITEM_SIZE.x - 30, 64},
                                     ShopItem::NAME_SIZE, Align::MiddleCenter, UiPalette::GOLD, true);
    RectTransform& picture = UiBuilder::Rect(scene, "Picture", rect, CENTRE, {0, 60}, PICTURE_SIZE);
    RectTransform& holder =
        UiBuilder::Rect(scene, "Skeleton", picture, CENTRE, framing.middle * -framing.scale, PICTURE_SIZE);
    holder.SetLocalScale({framing.scale, framing.scale, 1});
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

Prefab FishItem(Framing framing) {
    return [framing](Scene& scene) -> GameObject& {
        GameObject& go = scene.CreateGameObject("ShopFishItem", GameObject::TransformKind::Rect);
        ShopFishItem& item = go.AddComponent<ShopFishItem>();
        ItemParts parts = BuildItemParts(scene, go, item, "fish", "1", framing);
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

Prefab SwordItem(Framing framing) {
    return [framing](Scene& scene) -> GameObject& {
        GameObject& go = scene.CreateGameObject("ShopSwordItem", GameObject::TransformKind::Rect);
        ShopSwordItem& item = go.AddComponent<ShopSwordItem>();
        ItemParts parts = BuildItemParts(scene, go, item, "sword", "kiem_1_1", framing);
        UiBuilder::Label(scene, "Label", *parts.getButton, CENTRE, {0, 0}, GET_SIZE - Vector2{20, 20}, 36,
                         Align::MiddleCenter, UiPalette::TEXT, true)
            .text = ShopFishItem::AD_TEXT;
        UiBuilder::Picture(scene, "Ads", *parts.getButton, {1, 1}, {18, 18}, {64, 64}, "ad_badge")
            .raycastTarget = false;
        return go;
    };
}

// The window every page shows in, between the tabs and the close button.
RectTransform& PageWindow(Scene& scene, RectTransform& panel, const std::string& name, PanelFit& fit) {
    RectTransform& page = UiBuilder::Rect(scene, name, panel, CENTRE, {0, PAGE_Y}, PAGE_EXTENT);
    fit.tallPlacements.push_back({page, {0, TALL_PAGE_Y}, TALL_PAGE_SIZE});
    return page;
}

// A page: a window (masked, scrolled sideways by drag, wheel or focus) over the items' strip.
RectTransform& BuildPage(Scene& scene, RectTransform& panel, const std::string& name, ShopTab*& tab,
                         bool fish, PanelFit& fit) {
    RectTransform& page = PageWindow(scene, panel, name, fit);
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
GameObject& BuildPackagePage(Scene& scene, RectTransform& panel, PanelFit& fit) {
    RectTransform& page = PageWindow(scene, panel, "TabPackage", fit);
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

// A tab switch at `column` (-1, 0 or 1) of the row under the title.
Toggle& BuildTab(Scene& scene, RectTransform& panel, const std::string& name, const std::string& label,
                 float column, ToggleGroup& group, PanelFit& fit) {
    Image& back = UiBuilder::Picture(scene, name, panel, TOP, {column * TAB_X, TAB_Y}, TAB_SIZE, "tab_off",
                                     Image::Type::Sliced);
    fit.tallPlacements.push_back({back.rectTransform(), {column * TALL_TAB_X, TALL_TAB_Y}, TALL_TAB_SIZE});
    Toggle& toggle = back.gameObject().AddComponent<Toggle>();
    toggle.targetGraphic = back;
    Image& lit = UiBuilder::Picture(UiBuilder::Stretch(scene, "On", *back.rectTransform()), "tab_on",
                                    Image::Type::Sliced);
    lit.raycastTarget = false;
    toggle.graphic = lit.gameObject();
    UiBuilder::Label(scene, "Label", *back.rectTransform(), CENTRE, {0, 0}, TALL_TAB_SIZE - Vector2{20, 20},
                     44, Align::MiddleCenter, UiPalette::TEXT, true)
        .text = label;
    toggle.group = group;
    return toggle;
}

// The coin total on a small plate: the coin and the count, as the menu's counter shows it.
void BuildCoins(Scene& scene, RectTransform& panel, PanelFit& fit) {
    RectTransform& box = UiBuilder::Rect(scene, "Coins", panel, CENTRE, COINS_AT, COINS_SIZE);
    UiBuilder::Picture(box, "hud_panel", Image::Type::Sliced).raycastTarget = false;
    UiBuilder::Picture(scene, "Coin", box, {0, 0.5f}, {14, 0}, {72, 72}, "coin").raycastTarget = false;
    CoinDisplay& display = box.gameObject().AddComponent<CoinDisplay>();
    display.coinText = UiBuilder::Label(scene, "Total", box, {1, 0.5f}, {-20, 0}, {160, 70}, 48,
                                        Align::MiddleRight, UiPalette::GOLD, true);
    fit.tallPlacements.push_back({box, TALL_COINS_AT});
}

}  // namespace

GameObject& ShopPopupBuilder::Build(Scene& scene, RectTransform& canvas) {
    RectTransform& panel = PopupBuilder::Panel(scene, "PopupShop", canvas, PANEL_SIZE, "Shop");
    GameObject& root = panel.parent()->gameObject();
    // The panel sits in the content area, which the shop lowers under the menu's top bar on a 4:3 screen.
    RectTransform& content = UiBuilder::Stretch(scene, "Content", root.transform());
    panel.SetParent(&content, false);
    PopupShop& shop = root.AddComponent<PopupShop>();
    PanelFit& fit = panel.gameObject().AddComponent<PanelFit>();
    fit.tallSize = TALL_PANEL;
    shop.contentObject = content;

    ToggleGroup& group = panel.gameObject().AddComponent<ToggleGroup>();
    shop.toggleFish = BuildTab(scene, panel, "TabFishToggle", "Fish", -1, group, fit);
    shop.toggleSword = BuildTab(scene, panel, "TabSwordToggle", "Swords", 0, group, fit);
    shop.togglePackage = BuildTab(scene, panel, "TabPackageToggle", "Packages", 1, group, fit);

    const Framing fish = FramingOf(SkeletonLibrary::Fish(), FishSkins());
    const Framing sword = FramingOf(SkeletonLibrary::Sword(), SwordSkins());
    ShopTab* fishTab = nullptr;
    ShopTab* swordTab = nullptr;
    shop.tabFish = BuildPage(scene, panel, "TabFish", fishTab, true, fit).gameObject();
    fishTab->myItem = FishItem(fish);
    shop.tabSword = BuildPage(scene, panel, "TabSword", swordTab, false, fit).gameObject();
    swordTab->myItem = SwordItem(sword);
    shop.tabPackage = BuildPackagePage(scene, panel, fit);
    BuildCoins(scene, panel, fit);

    Button& close =
        PopupBuilder::TextButton(scene, "Close", panel, "Close", Kind::Secondary, BOTTOM, {0, 40});
    shop.closeButton = close;
    root.GetComponent<FocusGroup>()->firstSelected = close;
    shop.HideAllTab();
    shop.InitShopItem();
    return root;
}

}  // namespace game
