/*
 * Checks the angle arithmetic, in degrees, that turns a heading toward a target and measures how
 * closely two headings agree.
 */
#include "core/turning.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game;

namespace {

struct TurnCase {
    float current, target, maxDegrees, result;
};

// Results are not wrapped back: from 170 to -170 is 20 degrees, so a limit of 50 lands on 190.
TEST(TurningTest, TurnsTheShortWayRoundWithoutOvershooting) {
    for (const TurnCase& c : std::vector<TurnCase>{{0, 90, 10, 10},
                                                   {0, 90, 200, 90},
                                                   {170, -170, 5, 175},
                                                   {170, -170, 50, 190},
                                                   {-170, 170, 5, -175},
                                                   {720, 10, 4, 724},
                                                   {0, 270, 30, -30},
                                                   {45, 45, 10, 45}}) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(Turning::RotateTowards(c.current, c.target, c.maxDegrees), c.result, 1e-3);
    }
}

// The values fit the absolute cosine of half the angle between: 0 at 180 degrees, and 0.9999996 at
// 0.1 degrees, where a plain cosine would miss the 0.999999 line.
TEST(TurningTest, FacingDotIsOneForTheSameHeadingAndFallsAsTheHeadingsPart) {
    EXPECT_DOUBLE_EQ(Turning::Dot(30, 30), 1);
    EXPECT_NEAR(Turning::Dot(-90, 270), 1, 1e-12) << "a full turn apart is the same heading";
    EXPECT_GT(Turning::Dot(10, 10.1f), 0.999999) << "a tenth of a degree counts as facing";
    EXPECT_LT(Turning::Dot(10, 10.5f), 0.999999);
    EXPECT_NEAR(Turning::Dot(0, 180), 0, 1e-7);
}

}  // namespace
