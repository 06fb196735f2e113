#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"

namespace test {

// Clips keep 16-bit samples: each float given comes back within half a step of full scale (a clip made from
// other clips' samples within `steps`).
inline void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected,
                          float steps = 0.5f) {
    ASSERT_EQ(actual.size(), expected.size());
    const float tolerance = steps / engine::AudioClip::FULL_SCALE + 1e-7f;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "sample " << i;
}

}  // namespace test
