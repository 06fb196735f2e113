#include "core/background_decor.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/engine.h"
#include "engine/object/scene.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "scenes/prefabs/background_decor_template.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class BackgroundDecorTest : public test::EngineTest {
protected:
    BackgroundDecorTest() {
        decor = &Instantiate(game::BackgroundDecorTemplate({.targetXPos = 1500}), {0, 500, 4}).transform();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    float X() const { return decor->position().x; }

    Transform* decor = nullptr;
};

TEST_F(BackgroundDecorTest, DriftsToItsTargetInFifteenSecondsThenJumpsBack) {
    Seconds(7.5f);
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 1500);
    EXPECT_FLOAT_EQ(decor->position().y, 500);
    Seconds(7.4f);
    EXPECT_GT(X(), 1490);
    Seconds(0.2f);
    EXPECT_EQ(decor->position(), Vector3(0, 500, 0));
}

TEST_F(BackgroundDecorTest, RestsFiveToFourteenRealSecondsBeforeDriftingAgain) {
    Seconds(15.1f);
    ASSERT_EQ(X(), 0);
    Seconds(4.8f);
    EXPECT_EQ(X(), 0);
    // The rest runs on real time: it ends although the game clock stands still.
    Time::SetTimeScale(0);
    Seconds(9.3f);
    Time::SetTimeScale(1);
    Frames(2);
    EXPECT_GT(X(), 0);
}

// Undrawn, the decor stays put, yet its drifts and rests keep their times: the rests take the same random
// numbers at the same moments as in a drawn run.
struct DecorRun {
    float x;
    std::uint32_t nextRandom;
};

DecorRun DecorAfter(bool drawn, float seconds) {
    Engine engine;
    engine.drawing.drawsFrames = drawn;
    Random::InitState(99);
    Transform& decor =
        Instantiate(game::BackgroundDecorTemplate({.targetXPos = 1500}), {0, 500, 0}).transform();
    engine.Run(static_cast<int>(seconds * 60 + 0.5f), test::FRAME);
    return {decor.position().x, Random::NextUInt()};
}

TEST(BackgroundDecorUndrawnTest, StaysPutAndKeepsTheDriftsTimes) {
    for (float seconds : {7.5f, 15.2f, 21.0f, 33.0f, 47.0f}) {
        SCOPED_TRACE(seconds);
        DecorRun drawn = DecorAfter(true, seconds);
        DecorRun undrawn = DecorAfter(false, seconds);
        EXPECT_EQ(undrawn.x, 0);
        EXPECT_EQ(undrawn.nextRandom, drawn.nextRandom);
    }
    EXPECT_GT(DecorAfter(true, 7.5f).x, 0);
}

}  // namespace
