#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "scenes/shop_popup_builder.h"
#include "support/menu_popup_fixture.h"
#include "ui/menu/popup_shop.h"
#include "ui/menu/shop_fish_item.h"
#include "ui/menu/shop_fish_tab.h"
#include "ui/menu/shop_sword_item.h"
#include "ui/menu/shop_sword_tab.h"

using namespace engine;
using game::MainModel;
using game::PopupShop;
using game::ShopFishItem;
using game::ShopItem;
using game::ShopSwordItem;

namespace {

// The shop as the menu builds it, on the shipped tables: fish 2 is got for an ad, fish 3 costs 1000 coins,
// sword 5 takes 30 heads.
class ShopTest : public test::MenuPopupTest {
protected:
    ShopTest() { root = &game::ShopPopupBuilder::Build(scene(), *canvas); }
    ~ShopTest() override { PopupShop::openFishTab = true; }

    PopupShop& shop() { return *root->GetComponent<PopupShop>(); }
    void Open() {
        root->SetActive(true);
        Frames(1);
    }
    void Reopen() {
        root->SetActive(false);
        Frames(1);
        Open();
    }
    template <class Item, class Tab>
    Item& ItemOf(const Ref<GameObject>& page, int type) {
        for (ShopItem* item : page->GetComponent<Tab>()->Items())
            if (item->myType == type) return *static_cast<Item*>(item);
        ADD_FAILURE() << "no item of type " << type;
        return *static_cast<Item*>(page->GetComponent<Tab>()->Items().front());
    }
    ShopFishItem& Fish(int type) { return ItemOf<ShopFishItem, game::ShopFishTab>(shop().tabFish, type); }
    ShopSwordItem& Sword(int type) {
        return ItemOf<ShopSwordItem, game::ShopSwordTab>(shop().tabSword, type);
    }
    static bool Shown(const Ref<GameObject>& part) { return part && part->activeSelf(); }

    GameObject* root = nullptr;
};

// Both pages hold one item per table row before the shop first opens.
TEST_F(ShopTest, EveryFishAndSwordHasItsItemFromTheStart) {
    EXPECT_EQ(shop().tabFish->GetComponent<game::ShopFishTab>()->Items().size(),
              MainModel::fishLevelConfig.configs.size());
    EXPECT_EQ(shop().tabSword->GetComponent<game::ShopSwordTab>()->Items().size(),
              MainModel::swordConfig.swords.size());
    EXPECT_EQ(Fish(3).nameText->text,
              MainModel::fishLevelConfig.GetConfigByType(game::FishType::Fish_3)->fishName);
}

// Every name fits its item by the font's widths: on one line at the name size when it can, else on two
// smaller lines broken at a space, every word kept.
TEST_F(ShopTest, EveryNameFitsItsItem) {
    TextMetrics::Install(
        [](std::string_view line, float size, int) { return 0.6f * size * static_cast<float>(line.size()); });
    root = &game::ShopPopupBuilder::Build(scene(), *canvas);  // a shop built under that font
    Open();
    std::vector<std::pair<ShopItem*, std::string>> items;
    for (const game::FishConfig& row : MainModel::fishLevelConfig.configs)
        items.emplace_back(&Fish(game::ToInt(row.fishType)), row.fishName);
    for (const game::Sword& row : MainModel::swordConfig.swords)
        items.emplace_back(&Sword(game::ToInt(row.swordType)), row.swordName);
    bool someTakeTwoLines = false;
    for (const auto& [item, name] : items) {
        SCOPED_TRACE(name);
        const Text& text = *item->nameText;
        const float width = text.rectTransform()->rect().width;
        std::string joined = text.text;
        const size_t lineBreak = joined.find('\n');
        if (lineBreak != std::string::npos) joined[lineBreak] = ' ';
        EXPECT_EQ(joined, name);
        someTakeTwoLines = someTakeTwoLines || lineBreak != std::string::npos;
        EXPECT_EQ(text.fontSize,
                  lineBreak == std::string::npos ? ShopItem::NAME_SIZE : ShopItem::TWO_LINE_NAME_SIZE);
        for (const std::string& line :
             {text.text.substr(0, lineBreak),
              lineBreak == std::string::npos ? std::string{} : text.text.substr(lineBreak + 1)})
            EXPECT_LE(TextMetrics::Width(line, text.fontSize, text.font()), width) << line;
    }
    EXPECT_TRUE(someTakeTwoLines) << "the tables hold names too long for one line";
    TextMetrics::Install(nullptr);
}

struct FirstTabCase {
    bool openFishTab;
    bool fishPage;
};

class ShopFirstTabTest : public ShopTest, public ::testing::WithParamInterface<FirstTabCase> {};

// The shop opens on the page the menu asked for, and again after the other page was looked at.
TEST_P(ShopFirstTabTest, OpensOnThePageAskedFor) {
    PopupShop::SetFirstTab(GetParam().openFishTab);
    for (int opening = 0; opening < 2; ++opening) {
        if (opening == 0)
            Open();
        else
            Reopen();
        EXPECT_EQ(shop().tabFish->activeSelf(), GetParam().fishPage);
        EXPECT_EQ(shop().tabSword->activeSelf(), !GetParam().fishPage);
        EXPECT_FALSE(shop().tabPackage->activeSelf());
        EXPECT_EQ(shop().toggleFish->isOn, GetParam().fishPage);
        EXPECT_EQ(shop().toggleSword->isOn, !GetParam().fishPage);
        (GetParam().fishPage ? shop().toggleSword : shop().toggleFish)->SetIsOn(true);
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabs, ShopFirstTabTest,
                         ::testing::Values(FirstTabCase{true, true}, FirstTabCase{false, false}));

// Each switch shows its page alone; the package page too leaves when another page opens.
TEST_F(ShopTest, TheTabsShowOnePageAtATime) {
    Open();
    shop().togglePackage->Click();
    Frames(1);
    EXPECT_TRUE(shop().tabPackage->activeSelf());
    EXPECT_FALSE(shop().tabFish->activeSelf());
    EXPECT_FALSE(shop().toggleFish->isOn);
    shop().toggleSword->Click();
    Frames(1);
    EXPECT_TRUE(shop().tabSword->activeSelf());
    EXPECT_FALSE(shop().tabPackage->activeSelf());
    shop().toggleSword->Click();  // the switch that is on stays on: the shop never shows no page
    Frames(1);
    EXPECT_TRUE(shop().toggleSword->isOn);
    EXPECT_TRUE(shop().tabSword->activeSelf());
}

struct StateCase {
    bool unlocked;
    bool got;
    bool lock;
    bool veil;
    bool get;
};

class ShopItemStateTest : public ShopTest, public ::testing::WithParamInterface<StateCase> {};

// The item's look from its two flags, and only an owned item can be chosen.
TEST_P(ShopItemStateTest, LockVeilAndGetButtonFollowTheFlags) {
    const StateCase c = GetParam();
    if (c.unlocked) MainModel::unlockedFishes.push_back(2);
    if (c.got) MainModel::gotFishes.push_back(2);
    Open();
    ShopFishItem& fish = Fish(2);
    EXPECT_EQ(Shown(fish.lockImage), c.lock);
    EXPECT_EQ(Shown(fish.grayImage), c.veil);
    EXPECT_EQ(Shown(fish.buttonGet), c.get);
    EXPECT_EQ(fish.inforText->gameObject().activeSelf(), c.got);
    fish.SelectOnClick();
    EXPECT_EQ(MainModel::currentFish, c.got ? 2 : 1);
    EXPECT_EQ(fish.selected(), c.got);
    EXPECT_EQ(Fish(1).selected(), !c.got);
}

INSTANTIATE_TEST_SUITE_P(States, ShopItemStateTest,
                         ::testing::Values(StateCase{false, false, true, true, false},
                                           StateCase{true, false, true, false, true},
                                           StateCase{true, true, false, false, false},
                                           StateCase{false, true, true, false, false}));

struct BuyCase {
    int coins;
    bool bought;
    int coinsAfter;
};

class ShopBuyTest : public ShopTest, public ::testing::WithParamInterface<BuyCase> {};

// An unlocked fish priced " 1000" is bought with exactly that many coins, and nothing happens with fewer.
TEST_P(ShopBuyTest, AFishForCoins) {
    MainModel::unlockedFishes.push_back(3);
    game::MainController::UpdateCoin(GetParam().coins);
    Open();
    ShopFishItem& fish = Fish(3);
    EXPECT_EQ(fish.priceText->text, " 1000");
    EXPECT_TRUE(Shown(fish.iconCoin));
    EXPECT_FALSE(Shown(fish.iconAds));
    fish.GetOnClick();
    EXPECT_EQ(MainModel::totalCoin, GetParam().coinsAfter);
    EXPECT_EQ(game::PlayerPrefController::GetTotalCoin(), GetParam().coinsAfter);
    const bool owned = std::count(MainModel::gotFishes.begin(), MainModel::gotFishes.end(), 3) > 0;
    EXPECT_EQ(owned, GetParam().bought);
    EXPECT_EQ(Shown(fish.buttonGet), !GetParam().bought);
    EXPECT_EQ(Shown(fish.lockImage), !GetParam().bought);
}

INSTANTIATE_TEST_SUITE_P(Coins, ShopBuyTest,
                         ::testing::Values(BuyCase{1000, true, 0}, BuyCase{2500, true, 1500},
                                           BuyCase{999, false, 999}, BuyCase{0, false, 0}));

// A fish or sword not sold for coins is granted at once with ads switched off, and only by a watched ad
// with them on (no ad is ready in the tests, so nothing is granted).
TEST_F(ShopTest, AdItemsAreGrantedAtOnceWithAdsOffAndOnlyByAnAdWithThemOn) {
    MainModel::unlockedFishes.push_back(2);
    MainModel::unlockedSwords.push_back(2);
    Open();
    EXPECT_EQ(Fish(2).priceText->text, "Unlock");
    EXPECT_TRUE(Shown(Fish(2).iconAds));
    MainModel::hasAds = true;
    Fish(2).GetOnClick();
    Sword(2).GetOnClick();
    EXPECT_EQ(MainModel::gotFishes, std::vector<int>{1});
    EXPECT_EQ(MainModel::gotSwords, std::vector<int>{1});
    MainModel::hasAds = false;
    Fish(2).GetOnClick();
    Sword(2).GetOnClick();
    EXPECT_EQ(MainModel::gotFishes, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainModel::gotSwords, (std::vector<int>{1, 2}));
    EXPECT_FALSE(Shown(Fish(2).lockImage)) << "the granted item shows as owned at once";
    EXPECT_FALSE(Shown(Sword(2).buttonGet));
}

// A locked sword says what it takes.
TEST_F(ShopTest, ALockedSwordNamesTheHeadsItTakes) {
    PopupShop::SetFirstTab(false);
    Open();
    ShopSwordItem& sword = Sword(5);
    EXPECT_EQ(sword.unlockConditionText->text, "Collect 30 heads \n to unlock!");
    EXPECT_TRUE(sword.unlockConditionText->gameObject().activeSelf());
    EXPECT_FALSE(Sword(1).unlockConditionText->gameObject().activeSelf()) << "owned: no condition";
}

// Opening the shop again reads the lists again: an item unlocked and got meanwhile shows as owned.
TEST_F(ShopTest, ReopeningRereadsTheLists) {
    Open();
    EXPECT_TRUE(Shown(Fish(4).grayImage));
    MainModel::unlockedFishes.push_back(4);
    MainModel::gotFishes.push_back(4);
    Reopen();
    EXPECT_FALSE(Shown(Fish(4).grayImage));
    EXPECT_FALSE(Shown(Fish(4).lockImage));
}

// Opening marks the current fish quietly (nothing is saved); a tap on another owned fish chooses it, saves
// it and moves the one selection.
TEST_F(ShopTest, SelectionShowsTheCurrentFishAndATapChoosesAndSaves) {
    MainModel::gotFishes.push_back(3);
    MainModel::unlockedFishes.push_back(3);
    MainModel::currentFish = 3;  // chosen but not saved yet
    Open();
    EXPECT_TRUE(Fish(3).selected());
    EXPECT_EQ(game::PlayerPrefController::GetPlayerFishType(), 1) << "opening the shop saves nothing";
    Fish(1).SelectOnClick();
    EXPECT_EQ(MainModel::currentFish, 1);
    EXPECT_EQ(game::PlayerPrefController::GetPlayerFishType(), 1);
    Fish(3).SelectOnClick();
    EXPECT_EQ(game::PlayerPrefController::GetPlayerFishType(), 3);
    int selected = 0;
    for (ShopItem* item : shop().tabFish->GetComponent<game::ShopFishTab>()->Items())
        selected += item->selected();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(Fish(3).buttonSelect->sprite, Fish(3).selectedSprite);
    EXPECT_EQ(Fish(1).buttonSelect->sprite, Fish(1).unselectSprite);
}

// A tap presses the item to 0.95 for 0.2 s and back; on an item not owned the hint fades in over 0.5 s,
// holds 0.5 s and fades out over 0.5 s, and taps meanwhile do not start it over.
TEST_F(ShopTest, TheTapAnimatesAndTheHintFades) {
    Open();
    ShopFishItem& fish = Fish(5);
    fish.SelectOnClick();
    Seconds(0.2f);
    EXPECT_NEAR(fish.transform().localScale().x, 0.95f, 0.01f);
    Seconds(0.2f);
    EXPECT_NEAR(fish.transform().localScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(fish.unlockConditionText->color.a, 0.8f, 0.2f);
    Seconds(0.1f);
    EXPECT_NEAR(fish.unlockConditionText->color.a, 1.0f, 0.01f);
    fish.SelectOnClick();  // mid-hint
    Seconds(0.5f);
    EXPECT_NEAR(fish.unlockConditionText->color.a, 1.0f, 0.01f);
    Seconds(0.5f);
    EXPECT_NEAR(fish.unlockConditionText->color.a, 0.0f, 0.01f);
    EXPECT_TRUE(fish.canTween);
}

struct ShopInsetCase {
    float aspect;
    float top;
};

class ShopInsetTest : public test::MenuPopupTest, public ::testing::WithParamInterface<ShopInsetCase> {};

// On a 4:3-like screen the shop's content stays 150 below the top; elsewhere it reaches it.
TEST_P(ShopInsetTest, TheContentClearsTheTopOnNarrowScreens) {
    MainModel::aspectRatio = GetParam().aspect;
    GameObject& root = game::ShopPopupBuilder::Build(scene(), *canvas);
    root.SetActive(true);
    Frames(1);
    PopupShop& shop = *root.GetComponent<PopupShop>();
    EXPECT_FLOAT_EQ(shop.contentObject->offsetMax().y, GetParam().top);
    EXPECT_FLOAT_EQ(shop.contentObject->offsetMin().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShopInsetTest,
                         ::testing::Values(ShopInsetCase{4.0f / 3.0f, -150}, ShopInsetCase{1.3f, -150},
                                           ShopInsetCase{1.5f, 0}, ShopInsetCase{16.0f / 9.0f, 0},
                                           ShopInsetCase{390.0f / 844.0f, 0}));

}  // namespace
