/*
 * Claims coins on an instantiated effect and checks its particles, its sound and the completion
 * event, which the fixture counts.
 */
#include "core/coin_particle.h"

#include <gtest/gtest.h>

#include "core/main_controller.h"
#include "engine/render/particle_system.h"
#include "scenes/prefabs/coin_particle_template.h"
#include "support/pickup_fixture.h"

using namespace engine;
using game::GameConstant;

namespace {

class CoinParticleTest : public test::PickupTest {
protected:
    CoinParticleTest() {
        coins = Instantiate(game::CoinParticleTemplate({})).GetComponent<game::CoinParticle>();
        subscriptions.Add(game::MainController::coinParticleCompleteEvent, [this] { ++completions; });
        // Lets the effect start before a test claims anything.
        Frames(1);
    }

    game::CoinParticle* coins = nullptr;
    Subscriptions subscriptions;
    int completions = 0;
};

TEST_F(CoinParticleTest, NothingToClaimShowsNothing) {
    coins->OnClaimCoin(0);
    // Two seconds of waiting would reveal a late start or a completion event raised for an empty
    // claim.
    Frames(120);
    EXPECT_FALSE(coins->myParticle->isPlaying());
    EXPECT_EQ(SoundsNamed(GameConstant::AUDIO_COIN_CLAIM_RAIN), 0u);
    EXPECT_EQ(completions, 0);
}

TEST_F(CoinParticleTest, ClaimRainsCoinsWithItsSoundAndReportsTheEndOnce) {
    coins->OnClaimCoin(250);
    Frames(1);
    EXPECT_TRUE(coins->myParticle->isPlaying());
    EXPECT_EQ(SoundsNamed(GameConstant::AUDIO_COIN_CLAIM_RAIN), 1u);
    EXPECT_EQ(completions, 0);
    // Four seconds outlast the rain. No particle may be left alive by then, and a count of exactly
    // 1 also rules out a repeated event.
    Frames(240);
    EXPECT_FALSE(coins->myParticle->IsAlive());
    EXPECT_EQ(completions, 1);
}

}  // namespace
