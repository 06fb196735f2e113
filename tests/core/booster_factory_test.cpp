/*
 * Checks how a booster name becomes a component on a fish, first by calling the factory directly
 * and then by spawning bots whose skins choose the booster through the content tables.
 */
#include "core/booster_factory.h"

#include <gtest/gtest.h>

#include "core/booster.h"
#include "core/move_fast.h"
#include "model/main_model.h"
#include "support/pickup_fixture.h"

using namespace engine;
using game::BoostType;

namespace {

using BoosterFactoryTest = test::PickupTest;

TEST_F(BoosterFactoryTest, AddsTheNamedBoosterOnly) {
    GameObject& object = StartedBot().gameObject();
    // An empty name and an unknown one are both refused with null, and the object must stay
    // without a booster.
    for (std::string name : {"", "Nothing"}) {
        EXPECT_EQ(game::BoosterFactory::Attach(name, object), nullptr) << name;
        EXPECT_EQ(object.GetComponent<game::Booster>(), nullptr) << name;
    }
    game::Booster* booster = game::BoosterFactory::Attach("MoveFast", object);
    ASSERT_NE(booster, nullptr);
    EXPECT_NE(dynamic_cast<game::MoveFast*>(booster), nullptr);
    EXPECT_EQ(booster->boostType, game::ToInt(BoostType::MoveFast));
    EXPECT_EQ(object.GetComponents<game::Booster>().size(), 1u);
}

// A starting bot takes the boost of its skin (content tables as shipped): skin 1 has none, skin 2 moves
// fast, and skin 3's boost loses its template here.
TEST_F(BoosterFactoryTest, AFishGetsTheBoosterItsSkinNames) {
    // The template name is cleared before any bot spawns, so skin 3 still has a boost row but
    // nothing to attach.
    for (game::Infor& row : game::MainModel::boosterInforConfig.boosters)
        if (row.boosterType == BoostType::EatMoreMana) row.boosterObject.clear();
    struct Case {
        int skin;
        bool boosted;
    };
    for (Case c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.skin);
        GameObject& bot = SpawnBot(Identity(c.skin, 1, "bot")).gameObject();
        Frames(2);
        auto boosters = bot.GetComponents<game::Booster>();
        // Stops the test on a wrong count, since the first element is read below when a booster is
        // expected.
        ASSERT_EQ(boosters.size(), c.boosted ? 1u : 0u);
        if (c.boosted) {
            EXPECT_NE(dynamic_cast<game::MoveFast*>(boosters[0]), nullptr);
        }
    }
}

}  // namespace
