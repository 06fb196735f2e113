/*
 * Renders single notes and measures the samples that come out, so the checks hold for the sound
 * and not for how it is made. Pitch is read by counting zero crossings, which suits plain tones;
 * noise has no steady crossings, so its colour is read as energy around a frequency. The tests
 * reach Instrument::Render through a short local wrapper, except the last one, which calls it
 * directly because it also passes a frame limit.
 */
#include "art/sound/instrument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"

using engine::Waveform;
using game::Instrument;

namespace {

constexpr float RATE = engine::AudioClip::DEFAULT_SAMPLE_RATE;

// Upward zero crossings per second over [from, to) seconds: the frequency of a plain tone.
float CrossingRate(const std::vector<float>& s, float from, float to) {
    const size_t a = static_cast<size_t>(from * RATE), b = static_cast<size_t>(to * RATE);
    int crossings = 0;
    // A crossing is counted on the step from below zero to zero or above, so a full cycle counts
    // once. The count is whole, so one crossing more or less moves the result by 1 / (to - from):
    // 1.25 Hz over 0.8 s, but 10 Hz over 0.1 s. The tolerances in the tests grow as their windows
    // shrink for this reason.
    for (size_t i = a + 1; i < b && i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return static_cast<float>(crossings) / (to - from);
}

// Spectral energy within ±30 Hz of `hz` (a few Goertzel bins, averaged so noise gives a steady figure).
double EnergyNear(const std::vector<float>& s, float hz) {
    double energy = 0;
    for (float f = hz - 30; f <= hz + 30; f += 10) {
        const double w = 2 * std::cos(2 * 3.14159265358979 * f / RATE);
        double a = 0, b = 0;
        for (float x : s) {
            const double next = x + w * a - b;
            b = a;
            a = next;
        }
        // The squared magnitude at f, taken from the last two filter states. It is not divided by
        // the number of samples, so only figures from buffers of equal length can be compared.
        energy += a * a + b * b - w * a * b;
    }
    return energy;
}

std::vector<float> Render(const Instrument& instrument, float hz, float held, std::uint32_t seed = 1) {
    std::vector<float> out;
    instrument.Render(hz, held, 1, seed, out);
    return out;
}

TEST(InstrumentTest, EveryWaveformPlaysItsPitchAndStartsAndEndsAtSilence) {
    for (Waveform w : {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square}) {
        const Instrument tone{.waveform = w, .envelope = {0.005f, 0, 1, 0.05f}};
        const std::vector<float> s = Render(tone, 441, 1);
        SCOPED_TRACE(static_cast<int>(w));
        // One second held plus the 0.05 s release: 1.05 * 44100 = 46305 frames.
        ASSERT_EQ(s.size(), static_cast<size_t>(std::lround(1.05f * RATE)));
        EXPECT_NEAR(CrossingRate(s, 0.1f, 0.9f), 441, 3);
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-2f);
        for (float v : s) ASSERT_TRUE(std::isfinite(v));
    }
}

TEST(InstrumentTest, GlideAndPitchDropMoveThePitch) {
    const Instrument rising{.envelope = {0.005f, 0, 1, 0.01f}, .glide = 12};
    std::vector<float> s = Render(rising, 300, 1);
    // Twelve semitones over the held second is one octave, so the middle of the first window, at
    // 0.05 s, lies at 300 * 2^0.05, about 311 Hz. The last window is centred at 0.95 s, about 580
    // Hz.
    EXPECT_NEAR(CrossingRate(s, 0, 0.1f), 300 * std::exp2(0.05f), 20);  // mean pitch over the window
    EXPECT_NEAR(CrossingRate(s, 0.9f, 1), 600 * std::exp2(-0.05f), 25);

    const Instrument kick{.envelope = {0.001f, 0, 1, 0.01f}, .pitchDrop = 24, .dropTime = 0.05f};
    s = Render(kick, 100, 1);
    // A drop of 24 semitones starts two octaves up, at 400 Hz, and falls towards 100 Hz, so the
    // first 0.05 s must average far above the note's own pitch. From 0.5 s on, ten drop times
    // later, only the plain pitch may be left.
    EXPECT_GT(CrossingRate(s, 0, 0.05f), 180);
    EXPECT_NEAR(CrossingRate(s, 0.5f, 1), 100, 3);
}

TEST(InstrumentTest, PartialsAboveTheNyquistLimitAreLeftOut) {
    const Instrument plain{.envelope = {0.005f, 0, 1, 0.02f}};
    Instrument withHigh = plain;
    withHigh.partials.push_back({30, 1, 0});  // 30 kHz at 1 kHz
    // Exact equality also shows that the dropped partial has no say in the level of the others.
    EXPECT_EQ(Render(plain, 1000, 0.2f), Render(withHigh, 1000, 0.2f));
}

TEST(InstrumentTest, PartialDecayRingsOut) {
    const Instrument bell{.partials = {{1, 1, 6}}, .envelope = {0.002f, 0, 1, 0.01f}};
    const std::vector<float> s = Render(bell, 500, 1);
    auto peakNear = [&](float t) {
        float peak = 0;
        for (size_t i = static_cast<size_t>(t * RATE); i < static_cast<size_t>((t + 0.01f) * RATE); ++i)
            peak = std::max(peak, std::fabs(s[i]));
        return peak;
    };
    // The envelope sustains at 1, so the partial's own decay alone sets the ratio: exp(-6 * 0.4)
    // is about 0.09. Dividing the two peaks cancels the note's overall level. Each 0.01 s window
    // holds five cycles of 500 Hz, enough to meet a crest.
    EXPECT_NEAR(peakNear(0.5f) / peakNear(0.1f), std::exp(-6 * 0.4f), 0.03f);
}

TEST(InstrumentTest, NoiseIsRepeatableAndBandPassedNoiseFollowsThePitch) {
    const Instrument hiss{.partials = {}, .noise = 1, .envelope = {0.005f, 0, 1, 0.01f}};
    EXPECT_EQ(Render(hiss, 440, 0.1f, 7), Render(hiss, 440, 0.1f, 7));
    EXPECT_NE(Render(hiss, 440, 0.1f, 7), Render(hiss, 440, 0.1f, 8));

    const Instrument pitched{.partials = {}, .noise = 1, .noiseQ = 8, .envelope = {0.005f, 0, 1, 0.01f}};
    const std::vector<float> low = Render(pitched, 500, 1), high = Render(pitched, 2000, 1);
    EXPECT_GT(EnergyNear(low, 500), 20 * EnergyNear(low, 2000));
    EXPECT_GT(EnergyNear(high, 2000), 20 * EnergyNear(high, 500));
}

// A mix asks for just the start of a note when only that much of it falls in the stretch being mixed.
TEST(InstrumentTest, AShortenedNoteIsTheStartOfTheWholeNote) {
    const Instrument busy{.waveform = Waveform::Saw,
                          .partials = {{1, 1, 3}, {2.01f, 0.4f, 0}},
                          .noise = 0.3f,
                          .noiseQ = 4,
                          .envelope = {0.01f, 0.05f, 0.6f, 0.03f},
                          .pitchDrop = 5,
                          .vibratoDepth = 0.3f,
                          .lowPass = 3000,
                          .highPass = 80};
    std::vector<float> whole;
    busy.Render(330, 0.2f, 0.8f, 3, whole);
    ASSERT_EQ(whole.size(), busy.RenderedFrames(0.2f));
    for (size_t limit : {size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{4097}, whole.size() - 1,
                         whole.size(), whole.size() + 100}) {
        std::vector<float> start;
        busy.Render(330, 0.2f, 0.8f, 3, start, limit);
        // The limit is a floor and not an exact length: a few frames more are allowed, but never
        // more than the whole note has. For limits at or past the end the two bounds together
        // force the full length. The upper bound also keeps std::equal from reading past the end
        // of whole.
        ASSERT_GE(start.size(), std::min(limit, whole.size())) << limit;
        ASSERT_LE(start.size(), whole.size()) << limit;
        EXPECT_TRUE(std::equal(start.begin(), start.end(), whole.begin())) << limit;
    }
}

}  // namespace
