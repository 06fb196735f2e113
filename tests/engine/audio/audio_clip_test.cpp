/*
 * Pins down how an AudioClip holds its samples: both factories end with 16-bit integers in whole
 * frames, Create by converting floats and FromPcm by keeping the integers it gets. A channel count
 * or rate that cannot be used gives null.
 */
#include "engine/audio/audio_clip.h"
#include "support/sample_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(AudioClipTest, CreateNormalisesSamplesAndRefusesOddLayouts) {
    // NaN turns into silence and values beyond ±1 are clamped. 0.5 * 32767 = 16383.5 is stored as
    // 16384.
    AudioClipPtr clip = AudioClip::Create("c", {0.5f, NAN, 2.0f, -2.0f, 0.1f}, 2, 48000);
    ASSERT_TRUE(clip);
    test::ExpectSamples(clip->samples(), {0.5f, 0.0f, 1.0f, -1.0f});  // the partial frame is dropped
    EXPECT_EQ(clip->pcm(), (std::vector<std::int16_t>{16384, 0, 32767, -32767})) << "kept as 16-bit";
    EXPECT_EQ(clip->frames(), 2);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f / 48000);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AudioClip::Create("c", {0.1f}, 3));
    EXPECT_FALSE(AudioClip::Create("c", {0.1f}, 1, 0));
    testing::internal::GetCapturedStderr();
}

TEST(AudioClipTest, AClipFromIntegersKeepsThemAsGivenUnderTheSameRules) {
    AudioClipPtr clip =
        AudioClip::FromPcm("p", {AudioClip::ToPcm(0.5f), AudioClip::ToPcm(NAN), -32767, 7, 9}, 2);
    ASSERT_TRUE(clip);
    // Five values in two channels make two frames; the trailing 9 has no partner.
    EXPECT_EQ(clip->pcm(), (std::vector<std::int16_t>{16384, 0, -32767, 7}));
    EXPECT_EQ(clip->sampleRate(), AudioClip::DEFAULT_SAMPLE_RATE);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AudioClip::FromPcm("p", {1}, 0));
    EXPECT_FALSE(AudioClip::FromPcm("p", {1}, 1, -5));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("'p'"), std::string::npos);
}

}  // namespace
