/*
 * Checks the generated sounds by measuring them rather than comparing them with stored samples:
 * Rises gives the pitch and Peak the loudness. Tone, Sweep and Noise each build a clip from a
 * length and a level, shaped by an Envelope where one is given, while Concat and Layer combine
 * finished clips. The Envelope's gain curve is also tested alone, with values worked out by hand.
 */
#include "engine/audio/synth.h"
#include "support/sample_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

using namespace engine;

namespace {

constexpr int RATE = AudioClip::DEFAULT_SAMPLE_RATE;

// Upward zero crossings in samples [from, to): one per period of a tone.
int Rises(const AudioClip& clip, int from, int to) {
    int rises = 0;
    // Starts at 1 at the earliest, because each step looks back at the sample before it.
    for (int i = std::max(from, 1); i < to; ++i)
        if (clip.Sample(i - 1, 0) < 0 && clip.Sample(i, 0) >= 0) ++rises;
    return rises;
}

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

struct WaveCase {
    Waveform waveform;
    const char* name;
};

class SynthToneTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(SynthToneTest, HasItsPitchLengthAndLoudness) {
    AudioClipPtr tone = Synth::Tone("beep", 440, 0.5f, {}, GetParam().waveform, 0.4f);
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->name(), "beep");
    EXPECT_EQ(tone->channels(), 1);
    EXPECT_EQ(tone->sampleRate(), RATE);
    EXPECT_NEAR(tone->length(), 0.5f, 1e-4f);
    // 440 Hz for 0.5 s is 220 periods; the margin covers crossings lost or gained at the ends.
    EXPECT_NEAR(Rises(*tone, 0, tone->frames()), 220, 2);
    // Storing a sample in 16 bits can round it up by half a step, so the peak may pass 0.4 by that
    // much.
    EXPECT_LE(Peak(*tone), 0.4f + 0.5f / AudioClip::FULL_SCALE);
    EXPECT_GT(Peak(*tone), 0.35f);
}

INSTANTIATE_TEST_SUITE_P(Waves, SynthToneTest,
                         ::testing::Values(WaveCase{Waveform::Sine, "sine"},
                                           WaveCase{Waveform::Square, "square"},
                                           WaveCase{Waveform::Triangle, "triangle"},
                                           WaveCase{Waveform::Saw, "saw"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SynthTest, EnvelopeStartsAndEndsInSilence) {
    // Attack 0.01 s, decay 0.05 s, sustain level 0.3, release 0.1 s. In a 0.4 s note the sustain
    // lasts from 0.06 s to 0.3 s, and the middle at 0.2 s lies inside it.
    Envelope pluck{0.01f, 0.05f, 0.3f, 0.1f};
    AudioClipPtr tone = Synth::Tone("pluck", 300, 0.4f, pluck, Waveform::Square, 1);
    EXPECT_EQ(tone->samples().front(), 0.0f);
    // The last sample comes one frame before the end, where the gain is close to zero but need not
    // have reached it.
    EXPECT_NEAR(tone->samples().back(), 0.0f, 1e-3f);
    const int mid = tone->frames() / 2;  // in the sustain: a square wave sits at the sustain level
    EXPECT_NEAR(std::fabs(tone->Sample(mid, 0)), 0.3f, 1e-5f);
}

TEST(SynthTest, SweepGlidesBetweenItsPitches) {
    AudioClipPtr sweep = Synth::Sweep("rise", 200, 2000, 1.0f);
    const int tenth = RATE / 10;
    // The pitch rises evenly, so a stretch counts its mean pitch times its length: 290 Hz * 0.1 s
    // = 29 here, and 1910 Hz * 0.1 s = 191 at the end.
    int low = Rises(*sweep, 0, tenth);                                   // about 200..380 Hz over 0.1 s
    int high = Rises(*sweep, sweep->frames() - tenth, sweep->frames());  // about 1820..2000 Hz
    EXPECT_NEAR(low, 29, 3);
    EXPECT_NEAR(high, 191, 3);
}

TEST(SynthTest, NoiseRepeatsForASeedAndIsCentred) {
    // This envelope has no attack, decay or release and full sustain, so the noise keeps its level
    // throughout.
    AudioClipPtr a = Synth::Noise("hiss", 0.2f, {0, 0, 1, 0}, 0.5f, 7);
    AudioClipPtr b = Synth::Noise("hiss", 0.2f, {0, 0, 1, 0}, 0.5f, 7);
    AudioClipPtr c = Synth::Noise("hiss", 0.2f, {0, 0, 1, 0}, 0.5f, 8);
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_NE(a->samples(), c->samples());
    const std::vector<float> noise = a->samples();
    double mean = std::accumulate(noise.begin(), noise.end(), 0.0) / static_cast<double>(noise.size());
    EXPECT_NEAR(mean, 0.0, 0.02);
    EXPECT_LE(Peak(*a), 0.5f);
    EXPECT_GT(Peak(*a), 0.45f);
}

TEST(SynthTest, NonPositiveLengthGivesAnEmptyClip) {
    // NaN compares false with everything, so a plain test for seconds <= 0 would let it through.
    // The result is an empty clip, not null.
    for (float seconds : {0.0f, -1.0f, NAN}) {
        AudioClipPtr clip = Synth::Tone("none", 440, seconds);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->frames(), 0) << seconds;
    }
}

TEST(SynthTest, ConcatPlaysPartsInTurnAndLayerSumsThem) {
    AudioClipPtr a = AudioClip::Create("a", {0.5f, 0.5f});
    AudioClipPtr b = AudioClip::Create("b", {0.25f, 0.75f, -0.5f});
    AudioClipPtr stereo = AudioClip::Create("s", {0.1f, 0.1f}, 2);
    testing::internal::CaptureStderr();
    AudioClipPtr joined = Synth::Concat("joined", {a, nullptr, stereo, b});
    AudioClipPtr layered = Synth::Layer("layered", {a, stereo, b});
    std::string err = testing::internal::GetCapturedStderr();
    test::ExpectSamples(joined->samples(), {0.5f, 0.5f, 0.25f, 0.75f, -0.5f});
    // 0.5 + 0.25 = 0.75, and 0.5 + 0.75 = 1.25 is clamped to 1. The third sample comes from b
    // alone, since a has ended.
    test::ExpectSamples(layered->samples(), {0.75f, 1.0f, -0.5f}, 1);  // summed, clamped, longest length
    // The null part given to Concat adds no line of its own.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << "the stereo part is left out, once per call";
}

TEST(AudioEnvelope, ShapesAttackDecaySustainAndRelease) {
    // In a note of 1 s, t = 0.15 is halfway down the decay from 1 to 0.5, giving 0.75, and t = 0.9
    // is halfway through the release, giving 0.25.
    Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Point {
        float t;
        float gain;
    } points[] = {{0, 0},       {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f},
                  {0.5f, 0.5f}, {0.9f, 0.25f}, {1, 0},    {1.1f, 0}};
    for (const Point& p : points) EXPECT_NEAR(e.Gain(p.t, 1), p.gain, 1e-5f) << "t = " << p.t;
    // The 0.1 s note is shorter than the 0.2 s release, so attack and release overlap and
    // multiply: halfway up the attack is 0.5, and 0.05 s left of 0.2 s is 0.25.
    EXPECT_NEAR(e.Gain(0.05f, 0.1f), 0.5f * 0.25f, 1e-5f)
        << "a note shorter than its envelope fades while it rises";
}

}  // namespace
