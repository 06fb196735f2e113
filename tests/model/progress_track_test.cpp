#include "model/progress_track.h"

#include <gtest/gtest.h>

#include <climits>

using game::ProgressTrack;

namespace {

// A target of 0 or less can never be earned: full bar, counter held, no icon, no unlock (and no division).
TEST(ProgressTrackTest, TracksWithAnyTarget) {
    const struct {
        int current, gain, target;
        float fill;    // of `current`
        int end;       // the counter after `gain`
        int icons;     // icons that fly for `gain`
        bool reached;  // at `end`
    } cases[] = {
        {10, 3, 20, 0.5f, 13, 3, false},   // not reached
        {15, 8, 20, 0.75f, 20, 5, true},   // reached, extra heads held back
        {20, 4, 20, 1, 20, 0, true},       // already at the target
        {25, 4, 20, 1, 20, 0, true},       // more stored than needed: no icon, full bar
        {0, 0, 20, 0, 0, 0, false},        // nothing gained
        {0, 3, 0, 1, 0, 0, false},         // target 0
        {5, 3, -4, 1, 5, 0, false},        // negative target
        {INT_MAX, 5, 20, 1, 20, 0, true},  // a counter at its limit does not wrap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " + " << c.gain << " of " << c.target);
        EXPECT_FLOAT_EQ(ProgressTrack::Fill(c.current, c.target), c.fill);
        EXPECT_EQ(ProgressTrack::CounterEnd(c.current, c.gain, c.target), c.end);
        EXPECT_EQ(ProgressTrack::Icons(c.gain, c.current, c.target), c.icons);
        EXPECT_EQ(ProgressTrack::Reached(c.end, c.target), c.reached);
    }
}

}  // namespace
