#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"

namespace test {

// Clips keep 16-bit samples: each float given comes back within half a step of full scale.
inline void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    const float halfStep = 0.5f / engine::AudioClip::FULL_SCALE + 1e-7f;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], halfStep) << "sample " << i;
}

}  // namespace test
