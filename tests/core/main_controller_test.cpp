/*
 * Checks that a change made through MainController reaches the places that depend on it: the lists
 * and counters of MainModel, the event handlers and the values in PlayerPrefs. Where the order of
 * these steps matters, a handler takes a snapshot while the call is still running. The model
 * starts with fish 1 and sword 1 owned, which is why the expected lists begin with 1.
 */
#include "core/main_controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/object/scene.h"
#include "engine/storage/player_prefs.h"
#include "model/main_model.h"
#include "support/model_fixture.h"

using namespace game;
using engine::PlayerPrefs;

namespace {

class MainControllerTest : public test::ModelTest {};

TEST_F(MainControllerTest, GetFishOwnedAlreadyAddsAnotherOwnedEntryOnly) {
    std::vector<int> raised;
    engine::Connection c = MainController::getFishEvent.Add([&](int f) { raised.push_back(f); });
    MainController::GetFish(5);
    MainController::GetFish(5);
    // Unlocking ignores a duplicate, while owning appends every time: two calls with 5 give {1, 5}
    // and {1, 5, 5}. The event is raised for both calls.
    EXPECT_EQ(MainModel::unlockedFishes, (std::vector<int>{1, 5}));
    EXPECT_EQ(MainModel::gotFishes, (std::vector<int>{1, 5, 5}));
    EXPECT_EQ(PlayerPrefs::GetString("got-fishes"), "1,5,5");
    EXPECT_EQ(raised, (std::vector<int>{5, 5}));
}

TEST_F(MainControllerTest, UpdateCoinStaysAtTheLimitOfAStoredCounter) {
    // The plain sum would be INT_MAX + 4, which overflows an int; the counter has to stop at
    // INT_MAX instead.
    MainModel::totalCoin = INT_MAX - 1;
    MainController::UpdateCoin(5);
    EXPECT_EQ(MainModel::totalCoin, INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("total-coin"), INT_MAX);
}

TEST_F(MainControllerTest, GetSwordUnlocksOnceAndOwns) {
    MainController::GetSword(4);
    MainController::GetSword(4);
    EXPECT_EQ(MainModel::unlockedSwords, (std::vector<int>{1, 4}));
    EXPECT_EQ(MainModel::gotSwords, (std::vector<int>{1, 4, 4}));
    EXPECT_EQ(PlayerPrefs::GetString("unlock-swords"), "1,4");
}

TEST_F(MainControllerTest, ChooseFishSetsTheModelBeforeHandlersAndSavesAfter) {
    engine::Transform& item = scene().CreateGameObject("item").transform();
    int seenModel = 0, seenSaved = 0;
    engine::Connection c = MainController::chooseFishEvent.Add([&](int, engine::Transform& t) {
        EXPECT_EQ(&t, &item);
        seenModel = MainModel::currentFish;
        // The default of 1 is what an unsaved type reads as, so seeing 1 here means that 9 is not
        // stored yet.
        seenSaved = PlayerPrefs::GetInt("player_fish_type", 1);
    });
    MainController::ChooseFish(9, item);
    EXPECT_EQ(seenModel, 9);
    EXPECT_EQ(seenSaved, 1) << "saved only after the event";
    EXPECT_EQ(PlayerPrefs::GetInt("player_fish_type", 1), 9);
}

TEST_F(MainControllerTest, BuyFishGetsTheFishThenSpends) {
    MainModel::totalCoin = 1500;
    std::vector<std::string> order;
    // Both handlers write to one list, which makes the order across two different events visible.
    // The coin event carries the change, -1000, and not the new total of 500.
    engine::Connection a = MainController::getFishEvent.Add([&](int) { order.push_back("fish"); });
    engine::Connection b =
        MainController::updateCoinEvent.Add([&](int delta) { order.push_back(std::to_string(delta)); });
    MainController::BuyFish(7, 1000);
    EXPECT_EQ(order, (std::vector<std::string>{"fish", "-1000"}));
    EXPECT_EQ(MainModel::totalCoin, 500);
    EXPECT_EQ(PlayerPrefs::GetInt("total-coin"), 500);
}

}  // namespace
