#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

TEST(AudioClipTest, CreateNormalisesSamplesAndRefusesOddLayouts) {
    AudioClipPtr clip = AudioClip::Create("c", {0.5f, NAN, 2.0f, -2.0f, 0.1f}, 2, 48000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), (std::vector<float>{0.5f, 0.0f, 1.0f, -1.0f})) << "partial frame dropped";
    EXPECT_EQ(clip->frames(), 2);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f / 48000);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AudioClip::Create("c", {0.1f}, 3));
    EXPECT_FALSE(AudioClip::Create("c", {0.1f}, 1, 0));
    testing::internal::GetCapturedStderr();
}

}  // namespace
