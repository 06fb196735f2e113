/*
 * Runs one table of eases through the engine's real stepping and then through EaseValue directly.
 * The first test starts a one-second tween per row over a shared vector and samples the results
 * after 15, 30, 59 and 60 frames, so a wrong curve, an early finish and an inexact end show up
 * separately. The second test feeds the same eases progress values that lie outside the range from
 * 0 to 1.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <vector>

#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float quarter;  // progress a quarter and half way through
    float half;
};

const EaseCase EASES[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    {Ease::OutBounce, "OutBounce", 0.4726563f, 0.765625f},
    {Ease::OutElastic, "OutElastic", 0.9116117f, 1.015625f},
};

using TweenEaseTest = test::EngineTest;

// One-second tweens of 0 -> 1, one per ease, stepped side by side by the engine.
TEST_F(TweenEaseTest, EveryEasePassesItsKeyPointsAndEndsExactlyOnOne) {
    std::vector<float> values(std::size(EASES), 0.0f);
    // The callbacks hold the vector by reference and the index by value, so the vector must
    // outlive the tweens.
    for (size_t i = 0; i < values.size(); ++i)
        Tween::To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f, 1.0f)
            .SetEase(EASES[i].ease);
    Frames(15);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], EASES[i].quarter, 1e-4) << EASES[i].name;
    Frames(15);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], EASES[i].half, 1e-4) << EASES[i].name;
    Frames(29);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_NE(values[i], 1.0f) << EASES[i].name << " ended early";
    Frames(1);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], 1.0f) << EASES[i].name;
}

TEST_F(TweenEaseTest, ProgressOutsideTheUnitRangeIsClampedToTheEnds) {
    for (const EaseCase& c : EASES) {
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, 2.0f), 1.0f) << c.name;
        // NaN fails both ordered comparisons, so a clamp testing only below 0 and above 1 would
        // let it through.
        EXPECT_EQ(EaseValue(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f) << c.name;
    }
}

}  // namespace
