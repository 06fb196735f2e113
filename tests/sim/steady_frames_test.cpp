/*
 * Checks the quantiles and the mean of recorded frame times, with no frames, one frame and
 * unsorted lists.
 */
#include "sim/steady_frames.h"

#include <gtest/gtest.h>

namespace {

TEST(SteadyFramesTest, QuantilesAndMeanOfTheFrameTimes) {
    struct Case {
        std::vector<double> ms;
        double median, p99, max, mean;
    };
    // Quantiles pick a recorded time and do not interpolate: 2, 9, 1, 4 sorts to 1, 2, 4, 9, whose
    // median is 4, not 3. No frames give 0.
    for (const Case& c : {Case{{}, 0, 0, 0, 0}, Case{{4}, 4, 4, 4, 4}, Case{{5, 1, 3}, 3, 5, 5, 3},
                          Case{{2, 9, 1, 4}, 4, 9, 9, 4}}) {
        game::SteadyFrames f;
        f.frameMs = c.ms;
        EXPECT_DOUBLE_EQ(f.Quantile(0.5), c.median) << c.ms.size() << " frames";
        EXPECT_DOUBLE_EQ(f.Quantile(0.99), c.p99) << c.ms.size() << " frames";
        EXPECT_DOUBLE_EQ(f.Quantile(1), c.max) << c.ms.size() << " frames";
        EXPECT_DOUBLE_EQ(f.Mean(), c.mean) << c.ms.size() << " frames";
    }
}

}  // namespace
