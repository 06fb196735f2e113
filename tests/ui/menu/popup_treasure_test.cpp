#include "ui/menu/popup_treasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "support/model_fixture.h"
#include "ui/match/popup_lose.h"
#include "ui/menu/treasure_item.h"

using namespace engine;
using game::MainModel;
using game::PopupTreasure;
using game::TreasureItem;

namespace {

game::FishConfig PrizeFish() {
    game::FishConfig row;
    row.fishType = game::FishType::Fish_7;
    return row;
}

game::Sword PrizeSword() {
    game::Sword row;
    row.swordType = game::SwordType::Sword_4;
    return row;
}

// A chest of `boxes` plain boxes (no lid to animate, so a box shows its content as it opens), with its two
// buttons, over an empty scene; it opens with three keys.
class PopupTreasureTest : public test::ModelTest {
protected:
    void Open(int boxes) {
        GameObject& root = scene().CreateGameObject("Chest");
        root.SetActive(false);
        chest = &root.AddComponent<PopupTreasure>();
        for (int i = 0; i < boxes; ++i) {
            GameObject& box = scene().CreateGameObject("Box");
            box.transform().SetParent(&root.transform());
            TreasureItem& item = box.AddComponent<TreasureItem>();
            item.button = box.AddComponent<Button>();
            item.amountText = box.AddComponent<Text>();
            chest->items.emplace_back(item);
        }
        chest->backButton = Child(root, "Back").AddComponent<Button>();
        chest->getKeyButton = Child(root, "GetKeys").AddComponent<Button>();
        MainModel::fishTreasure = PrizeFish();
        MainModel::swordTreasure = PrizeSword();
        MainModel::keyTreasure = 3;
        root.SetActive(true);
        Frames(1);
    }
    GameObject& Child(GameObject& root, const std::string& name) {
        GameObject& child = scene().CreateGameObject(name);
        child.transform().SetParent(&root.transform());
        return child;
    }
    void Tap(int box) {
        chest->ItemOnClick(chest->items[static_cast<size_t>(box)].get());
        Frames(1);
    }
    bool BackShown() const { return chest->backButton->gameObject().activeSelf(); }
    bool GetKeysShown() const { return chest->getKeyButton->gameObject().activeSelf(); }

    PopupTreasure* chest = nullptr;
};

TEST_F(PopupTreasureTest, OneGiftCodePerBox) {
    const struct {
        int boxes;
        std::vector<int> codes;
    } cases[] = {
        {9, {1, 2, 3, 3, 3, 3, 3, 3, 3}}, {4, {1, 2, 3, 3}}, {2, {1, 2}}, {1, {1}}, {0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PopupTreasure::GiftsFor(c.boxes), c.codes) << c.boxes << " boxes";
}

// Every key opens one box; the prizes are granted as their box is tapped; heads go to the chest's own count,
// not to the match's kills. Out of keys: the way back and the ad for three more.
TEST_F(PopupTreasureTest, KeysOpenBoxesAndThePrizesAreGranted) {
    Open(9);
    EXPECT_FALSE(BackShown());
    EXPECT_FALSE(GetKeysShown());
    MainModel::match.killInSession = 4;
    for (int i = 0; i < 9; ++i) Tap(i);
    EXPECT_EQ(chest->openTime, 3) << "three keys, three boxes";
    EXPECT_EQ(MainModel::keyTreasure, 0);
    EXPECT_EQ(chest->gifts.size(), 6u);
    EXPECT_TRUE(BackShown());
    EXPECT_TRUE(GetKeysShown());
    int heads = 0;
    for (const auto& box : chest->items) {
        if (!box->opened()) continue;
        if (box->isSkin) {
            EXPECT_EQ(box->skinType, box->isFish ? 7 : 4);
            EXPECT_TRUE(box->amountText->text.empty());
        } else {
            EXPECT_GE(box->amount, 1);
            EXPECT_LE(box->amount, 10);
            EXPECT_EQ(box->amountText->text, "+" + std::to_string(box->amount));
            heads += box->amount;
        }
    }
    EXPECT_EQ(MainModel::match.chestHeads, heads);
    EXPECT_EQ(MainModel::match.killInSession, 4) << "the match's kills stay its own";
    EXPECT_EQ(game::PopupLose::MatchHeads(), 4 + heads);
}

// Opening all boxes grants both prizes once; a box opens only once.
TEST_F(PopupTreasureTest, AllBoxesHoldBothPrizes) {
    Open(9);
    Tap(0);
    Tap(0);
    EXPECT_EQ(MainModel::keyTreasure, 2) << "a box opens once";
    for (int i = 1; i < 9; ++i) {
        if (MainModel::keyTreasure == 0) game::GameController::UpdateKeyTreasure(3);  // the watched ad
        Tap(i);
    }
    EXPECT_TRUE(chest->gifts.empty());
    EXPECT_EQ(std::count(MainModel::gotFishes.begin(), MainModel::gotFishes.end(), 7), 1);
    EXPECT_EQ(std::count(MainModel::gotSwords.begin(), MainModel::gotSwords.end(), 4), 1);
}

// The way back shows when the keys are spent or every box is open, for any number of boxes; the ad for
// keys only while boxes are left.
TEST_F(PopupTreasureTest, TheWayBackForAnyNumberOfBoxes) {
    const struct {
        int boxes;
        int taps;  // with three keys, then three more from the ad
        bool back, getKeys;
        int keysLeft;
    } cases[] = {
        {9, 2, false, false, 1}, {9, 3, true, true, 0},  {9, 6, true, true, 0},  {9, 9, true, false, 0},
        {4, 3, true, true, 0},   {4, 4, true, false, 2}, {2, 2, true, false, 1}, {1, 1, true, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxes << " boxes, " << c.taps << " taps");
        Open(c.boxes);
        for (int i = 0; i < c.taps; ++i) {
            if (MainModel::keyTreasure == 0) game::GameController::UpdateKeyTreasure(3);
            Tap(i);
        }
        EXPECT_EQ(BackShown(), c.back);
        EXPECT_EQ(GetKeysShown(), c.getKeys);
        EXPECT_EQ(MainModel::keyTreasure, c.keysLeft);
        chest->gameObject().SetActive(false);
    }
}

// At the end of a match with three keys the chest comes first; leaving it opens the results, whose "Kill"
// is the match's own while the head track books the chest's heads too.
class ChestInTheArenaTest : public test::EngineTest {};

TEST_F(ChestInTheArenaTest, TheChestLeadsToTheResults) {
    test::BootToArena(*eng, test::HeadlessStart(8));
    Frames(2);
    MainModel::hasAds = false;
    MainModel::keyTreasure = 3;
    MainModel::match.killInSession = 2;
    MainModel::totalHead = 0;
    // Far from the head reward, so the booked heads stay on the counter.
    if (MainModel::nextFish) MainModel::nextFish->headToUnlock = 1000;
    if (MainModel::nextSword) MainModel::nextSword->headToUnlock = 1000;
    MainModel::match.noRevive = true;
    game::GameController::PlayerDead();
    auto find = [this]() -> PopupTreasure* {
        auto found = scene().FindObjectsOfType<PopupTreasure>();
        return found.empty() ? nullptr : found.front();
    };
    for (int i = 0; i < 600 && !(find() && find()->gameObject().activeInHierarchy()); ++i) Frames(1);
    PopupTreasure* chestShown = find();
    ASSERT_NE(chestShown, nullptr);
    ASSERT_TRUE(chestShown->gameObject().activeInHierarchy());
    ASSERT_EQ(chestShown->items.size(), 9u);
    for (int i = 0; i < 3; ++i) {
        chestShown->items[static_cast<size_t>(i)]->button->Click();
        Frames(60);  // the lid's "open"
    }
    for (const auto& box : chestShown->items) {
        EXPECT_EQ(box->opened(), box->button->interactable == false);
        if (!box->opened()) continue;
        ASSERT_TRUE(box->item);
        EXPECT_TRUE(box->item->activeInHierarchy()) << "an opened box shows what it held";
        EXPECT_TRUE(box->isSkin || box->amountText->gameObject().activeInHierarchy()) << "and how many";
    }
    const int chestHeads = MainModel::match.chestHeads;
    ASSERT_TRUE(chestShown->backButton->gameObject().activeSelf());
    chestShown->backButton->Click();
    Frames(10);
    EXPECT_TRUE(MainModel::match.fromTreasure);
    auto results = scene().FindObjectsOfType<game::PopupLose>();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results.front()->gameObject().activeInHierarchy());
    EXPECT_EQ(results.front()->killedText->text, "Kill: 2");
    EXPECT_EQ(MainModel::totalHead, 2 + chestHeads);
}

}  // namespace
