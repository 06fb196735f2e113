/*
 * Takes the review flow from requesting a ticket to closing the card. A request yields a ticket on
 * a later frame, launching with it puts a card in the persistent scene, and the launch stays open
 * until that card is closed.
 */
#include "sdk/review_client.h"

#include <gtest/gtest.h>

#include "engine/object/scene_manager.h"
#include "sdk/review_card.h"
#include "support/engine_fixture.h"

using namespace engine;
using sdk::ReviewErrorCode;

namespace {

class ReviewClientTest : public test::EngineTest {
protected:
    // Null when no card is open. Look it up again after each step, since closing removes the card.
    static sdk::ReviewCard* Card() {
        auto cards = SceneManager::persistentScene().FindObjectsOfType<sdk::ReviewCard>();
        return cards.empty() ? nullptr : cards.front();
    }
};

// Each step ends on a later frame; a ticket launches one flow, and only one card shows at a time.
TEST_F(ReviewClientTest, StepsEndLaterAndATicketLaunchesOnce) {
    sdk::ReviewClient client;
    auto first = client.RequestReviewFlow();
    auto second = client.RequestReviewFlow();
    EXPECT_FALSE(first->isDone) << "never inside the call";
    Frames(1);
    ASSERT_TRUE(first->isDone && second->isDone);
    ASSERT_EQ(first->error, ReviewErrorCode::NoError);
    // The card appears within this call, although the launch itself ends only after the card
    // closes.
    auto launch = client.LaunchReviewFlow(*first->result);
    ASSERT_NE(Card(), nullptr);
    auto busy = client.LaunchReviewFlow(*second->result);
    Frames(1);
    EXPECT_FALSE(launch->isDone) << "open until the player leaves the card";
    EXPECT_EQ(busy->error, ReviewErrorCode::FlowAlreadyRunning);
    // Stars are tapped by an index from zero, so index 4 gives five stars.
    Card()->TapStar(4);
    EXPECT_EQ(Card()->stars(), 5);
    Card()->Close();
    Frames(1);
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, ReviewErrorCode::NoError);
    EXPECT_EQ(Card(), nullptr);
    // The first ticket was used up by its launch, whereas the second was only refused and stays
    // valid.
    auto again = client.LaunchReviewFlow(*first->result);
    Frames(1);
    EXPECT_EQ(again->error, ReviewErrorCode::InvalidRequest);
    client.LaunchReviewFlow(*second->result);
    EXPECT_NE(Card(), nullptr) << "a ticket refused while busy still launches";
    EXPECT_STREQ(sdk::ReviewErrorName(ReviewErrorCode::FlowAlreadyRunning), "FlowAlreadyRunning");
}

}  // namespace
