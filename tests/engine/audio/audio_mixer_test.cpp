/*
 * Drives AudioMixer through its voice calls (Acquire, SetClip, Play, Release) and checks the
 * samples that Mix writes. Mix scales, resamples and sums the playing voices, then bends loud sums
 * below full scale. Playback has two clocks: while a device is attached, Mix moves the voices on,
 * otherwise Update does so by the time passed in. With a device, the end of a clip shows in
 * IsPlaying only after the next Update, which is why many tests call Update(0) before asking.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Clips keep 16-bit samples: a mix of a few comes out exact to within two steps of full scale.
constexpr float PCM_TOLERANCE = 2 / AudioClip::FULL_SCALE;

constexpr int RATE = AudioClip::DEFAULT_SAMPLE_RATE;

// The vector holds interleaved samples, so its size is frames times channels.
AudioClipPtr Constant(float value, int frames, int channels = 1) {
    return AudioClip::Create("constant", std::vector<float>(static_cast<size_t>(frames * channels), value),
                             channels);
}

// A mixer with a device attached at the default rate, so Mix drives playback as in the game.
class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() { mixer.AttachDevice(RATE); }

    // The clip has to be set before Play, because Play on a voice without a clip leaves it
    // stopped.
    int Voice(AudioClipPtr clip, float volume = 1, bool loop = false) {
        int v = mixer.Acquire();
        mixer.SetClip(v, std::move(clip));
        mixer.SetVolume(v, volume);
        mixer.SetLoop(v, loop);
        mixer.Play(v);
        return v;
    }
    // Returns interleaved samples and moves the playing voices on by the given number of frames,
    // so successive calls in a test continue where the last one stopped.
    std::vector<float> Mix(int frames, int channels = 1) {
        std::vector<float> out(static_cast<size_t>(frames * channels), 99.0f);  // Mix must overwrite
        mixer.Mix(out.data(), frames, channels);
        return out;
    }

    AudioMixer mixer;
};

// 0.35 lies below the 0.5 knee of SoftClip, so the plain sum comes through.
TEST_F(AudioMixerTest, QuietSourcesAddUpUnchanged) {
    Voice(Constant(0.2f, 100));
    Voice(Constant(0.15f, 100));
    for (float s : Mix(64)) EXPECT_NEAR(s, 0.35f, PCM_TOLERANCE);
}

TEST_F(AudioMixerTest, LoudSumIsSoftClippedBelowFullScale) {
    Voice(Constant(0.9f, 100));
    Voice(Constant(0.9f, 100));
    for (float s : Mix(16)) {
        EXPECT_GT(s, 0.9f) << "clipping keeps the sum louder than either source";
        EXPECT_LT(s, 1.0f);
    }
    // The first two voices have used 16 of their 100 frames and still add 1.8 to the -3 of these
    // three.
    Voice(Constant(-1.0f, 100));
    Voice(Constant(-1.0f, 100));
    Voice(Constant(-1.0f, 100));
    for (float s : Mix(16)) EXPECT_LT(s, 0.0f) << "the sum is -1.2, clipped but still negative";
}

// The knee is at 0.5. Beyond it each larger input must still give a larger output, so louder mixes
// keep their order instead of flattening at a limit.
TEST(AudioMixerSoftClip, IsIdentityUpToTheKneeThenRisesTowardsOne) {
    EXPECT_EQ(AudioMixer::SoftClip(0.3f), 0.3f);
    EXPECT_EQ(AudioMixer::SoftClip(-0.5f), -0.5f);
    float previous = 0.5f;
    for (float x : {0.51f, 0.8f, 1.0f, 2.0f, 8.0f}) {
        float y = AudioMixer::SoftClip(x);
        EXPECT_GT(y, previous) << x;
        EXPECT_LE(y, 1.0f) << x;
        EXPECT_EQ(AudioMixer::SoftClip(-x), -y) << "symmetric";
        previous = y;
    }
    EXPECT_NEAR(AudioMixer::SoftClip(0.5001f), 0.5001f, 1e-5f) << "no step at the knee";
}

TEST_F(AudioMixerTest, VolumeScalesAndZeroIsSilentWhileTimeGoesOn) {
    int half = Voice(Constant(0.4f, 100), 0.5f);
    for (float s : Mix(10)) EXPECT_NEAR(s, 0.2f, PCM_TOLERANCE);
    mixer.SetVolume(half, 0);
    for (float s : Mix(10)) EXPECT_EQ(s, 0.0f);
    mixer.Update(0);
    EXPECT_TRUE(mixer.IsPlaying(half));
    // 10 + 10 + 80 frames use up the clip's 100 exactly, the muted ones included.
    Mix(80);
    mixer.Update(0);
    EXPECT_FALSE(mixer.IsPlaying(half)) << "a silent one-shot still ends after its length";
}

TEST_F(AudioMixerTest, LoopingClipWrapsAroundAndOneShotEnds) {
    AudioClipPtr ramp = AudioClip::Create("ramp", {0.1f, 0.2f, 0.3f, 0.4f});
    int looping = Voice(ramp, 1, true);
    // Ten frames of a four-frame loop wrap twice and stop in the third round, on its second frame.
    std::vector<float> out = Mix(10);
    std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], PCM_TOLERANCE) << i;

    // A looping voice does not end by itself and would add to the one-shot mixed next.
    mixer.Release(looping);
    int once = Voice(ramp);
    out = Mix(6);
    EXPECT_NEAR(out[3], 0.4f, PCM_TOLERANCE);
    EXPECT_EQ(out[4], 0.0f);
    EXPECT_EQ(out[5], 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(once)) << "the game sees the end only after the next Update";
    mixer.Update(0);
    EXPECT_FALSE(mixer.IsPlaying(once));
    // A finished voice goes back to the start instead of staying at its end.
    EXPECT_EQ(mixer.Position(once), 0.0f);
}

// One row of the channel mapping table: a single clip frame and the single output frame it must
// become.
struct LayoutCase {
    const char* what;
    int clipChannels;
    std::vector<float> clipFrame;
    int outChannels;
    std::vector<float> expected;  // one output frame
};
// GoogleTest calls this to show a parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class AudioMixerLayoutTest : public AudioMixerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AudioMixerLayoutTest, MapsClipChannelsOntoTheOutput) {
    const LayoutCase& c = GetParam();
    std::vector<float> samples;
    // Eight equal frames outlast the four that are mixed, so the end of the clip plays no part in
    // the result.
    for (int i = 0; i < 8; ++i) samples.insert(samples.end(), c.clipFrame.begin(), c.clipFrame.end());
    Voice(AudioClip::Create("layout", samples, c.clipChannels));
    std::vector<float> out = Mix(4, c.outChannels);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], c.expected[i % c.expected.size()], PCM_TOLERANCE) << c.what << ", sample " << i;
}

// Folding to mono takes the mean, (0.4 - 0.2) / 2 = 0.1, not the sum. Outputs beyond the second
// channel must be written as zero, not left alone.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AudioMixerLayoutTest,
    ::testing::Values(LayoutCase{"mono to both sides", 1, {0.3f}, 2, {0.3f, 0.3f}},
                      LayoutCase{"stereo kept", 2, {0.4f, -0.2f}, 2, {0.4f, -0.2f}},
                      LayoutCase{"stereo folded to mono", 2, {0.4f, -0.2f}, 1, {0.1f}},
                      LayoutCase{"mono kept", 1, {0.3f}, 1, {0.3f}},
                      LayoutCase{
                          "channels past the second silent", 2, {0.4f, -0.2f}, 4, {0.4f, -0.2f, 0, 0}}));

// At half the device rate each output frame moves the clip by half a frame, and values between two
// frames are interpolated: output frame 1 reads position 0.5, midway between 0.0 and 0.2.
TEST_F(AudioMixerTest, ClipAtAnotherRateIsResampled) {
    auto slow = AudioClip::Create("slow", {0.0f, 0.2f, 0.4f, 0.4f}, 1, RATE / 2);
    int v = Voice(slow);
    std::vector<float> out = Mix(3);
    EXPECT_NEAR(out[0], 0.0f, PCM_TOLERANCE);
    EXPECT_NEAR(out[1], 0.1f, PCM_TOLERANCE) << "halfway between two frames";
    EXPECT_NEAR(out[2], 0.2f, PCM_TOLERANCE);
    // Seven output frames so far put the position at 3.5 of 4, so the voice is still going; the
    // single frame mixed below brings it to 4.0 and ends it.
    Mix(4);
    mixer.Update(0);
    EXPECT_TRUE(mixer.IsPlaying(v)) << "4 frames at half rate last 8 output frames";
    Mix(1);
    mixer.Update(0);
    EXPECT_FALSE(mixer.IsPlaying(v));
}

// One voice is carried across a change of clock. Its position must survive AttachDevice: 0.25 s
// pass by Update, the other 0.25 s by Mix, and together they finish the half-second clip.
TEST(AudioMixerClock, HeadlessUpdateAdvancesByTimeButAnAttachedDeviceIsTheClock) {
    AudioMixer mixer;
    int v = mixer.Acquire();
    mixer.SetClip(v, Constant(0.1f, RATE / 2));  // half a second
    mixer.Play(v);
    mixer.Update(0.25f);
    EXPECT_TRUE(mixer.IsPlaying(v));
    EXPECT_NEAR(mixer.Position(v), 0.25f, 1e-4f);

    mixer.AttachDevice(RATE);
    mixer.Update(1.0f);
    EXPECT_TRUE(mixer.IsPlaying(v)) << "with a device, game time does not move playback";
    std::vector<float> out(RATE / 4);
    mixer.Mix(out.data(), RATE / 4, 1);
    mixer.Update(0);
    EXPECT_FALSE(mixer.IsPlaying(v));

    mixer.DetachDevice();
    // Starts again from zero, so the 0.6 s below run past the whole half second.
    mixer.Play(v);
    mixer.Update(0.6f);
    EXPECT_FALSE(mixer.IsPlaying(v)) << "back on the headless clock";
}

TEST(AudioMixerClock, NoClipOrAnEmptyClipNeverPlays) {
    AudioMixer mixer;
    int v = mixer.Acquire();
    mixer.Play(v);
    EXPECT_FALSE(mixer.IsPlaying(v));
    // An empty clip is a real object with no frames, so this takes another path than a voice that
    // has no clip.
    mixer.SetClip(v, AudioClip::Create("empty", {}));
    mixer.Play(v);
    EXPECT_FALSE(mixer.IsPlaying(v));
    mixer.Update(1);
    EXPECT_FALSE(mixer.IsPlaying(v));
}

TEST(AudioMixerVoices, ReleasedVoicesAreReusedAndForgotten) {
    AudioMixer mixer;
    mixer.AttachDevice(RATE);
    int a = mixer.Acquire();
    int b = mixer.Acquire();
    mixer.SetClip(a, Constant(0.3f, 100));
    mixer.Play(a);
    EXPECT_EQ(mixer.voiceCount(), 2);
    mixer.Release(a);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_EQ(mixer.voiceCount(), 1);
    // Filled with ones to show that Mix writes silence even when no voice plays.
    std::vector<float> out(8, 1.0f);
    mixer.Mix(out.data(), 8, 1);
    for (float s : out) EXPECT_EQ(s, 0.0f) << "a released voice is silent";
    int c = mixer.Acquire();
    EXPECT_EQ(c, a);
    mixer.Play(c);
    EXPECT_FALSE(mixer.IsPlaying(c)) << "a reused voice starts without the old clip";
    mixer.Release(b);
    mixer.Release(b);  // twice is harmless
    // Voice c is still held. Had the second release of b been counted too, this would be 0.
    EXPECT_EQ(mixer.voiceCount(), 1);
}

// The game thread changing voices while the device thread mixes: nothing may tear (run under the
// sanitizers, this catches unguarded access), and the output stays within full scale.
TEST(AudioMixerThreads, GameCallsWhileTheDeviceMixes) {
    AudioMixer mixer;
    mixer.AttachDevice(RATE);
    AudioClipPtr loud = Constant(0.9f, 512);
    std::atomic<bool> done{false};
    // Written on the device thread and reported after the join, so the test's checks stay on the
    // main thread.
    std::atomic<bool> bounded{true};
    std::thread device([&] {
        std::vector<float> out(256 * 2);
        while (!done.load()) {
            mixer.Mix(out.data(), 256, 2);
            // Up to 41 voices of 0.9 can be held at once, so the raw sum goes far beyond 1 and the
            // limit rests on the soft clipping.
            for (float s : out)
                if (s < -1.0f || s > 1.0f) bounded = false;
        }
    });
    std::vector<int> held;
    for (int i = 0; i < 2000; ++i) {
        int v = mixer.Acquire();
        mixer.SetClip(v, loud);
        mixer.SetLoop(v, i % 2 == 0);
        mixer.SetVolume(v, static_cast<float>(i % 3) / 2);
        mixer.Play(v);
        held.push_back(v);
        // Releasing the oldest voice keeps 40 in use and makes later Acquire calls take up freed
        // slots while the device is mixing.
        if (held.size() > 40) {
            mixer.Release(held.front());
            held.erase(held.begin());
        }
        mixer.Update(1.0f / 60);
    }
    // Must come before the join, since the device loop ends on nothing else.
    done = true;
    device.join();
    EXPECT_TRUE(bounded);
    EXPECT_EQ(mixer.voiceCount(), static_cast<int>(held.size()));
}

}  // namespace
