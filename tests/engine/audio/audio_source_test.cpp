/*
 * Tests the AudioSource component inside a running scene. A source borrows a voice from the
 * engine's mixer while it plays and hands playback calls on to it, keeping clip, volume and loop
 * flag itself so that they outlast the voice. Most tests run without a device, where the fixture's
 * Frames call moves sound on by 1/60 s a frame.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Clips keep 16-bit samples: a mix of a few comes out exact to within two steps of full scale.
constexpr float PCM_TOLERANCE = 2 / AudioClip::FULL_SCALE;

// The frame count is cut to a whole number, and the clip is mono with one constant value.
AudioClipPtr Seconds(float seconds, float value = 0.25f) {
    auto frames = static_cast<size_t>(seconds * AudioClip::DEFAULT_SAMPLE_RATE);
    return AudioClip::Create("clip", std::vector<float>(frames, value));
}

class AudioSourceTest : public test::EngineTest {
protected:
    AudioSource& NewSource(AudioClipPtr clip, bool loop = false) {
        AudioSource& s = scene().CreateGameObject("speaker").AddComponent<AudioSource>();
        s.SetClip(std::move(clip));
        s.SetLoop(loop);
        return s;
    }
    AudioMixer& mixer() { return eng->audio; }
};

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthOfGameTime) {
    AudioSource& s = NewSource(Seconds(0.5f));
    s.Play();
    EXPECT_TRUE(s.isPlaying()) << "playing from the call on";
    // 15 frames are 0.25 s, half the clip; the 20 further ones below pass its end at 0.5 s.
    Frames(15);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 0.001f);
    Frames(20);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, HeadlessPlaybackFollowsRealTimeNotTheTimeScale) {
    Time::SetTimeScale(0.1f);
    AudioSource& s = NewSource(Seconds(0.5f));
    s.Play();
    // 35 frames are about 0.58 s of real time but only 0.058 s of scaled time, so the clip can end
    // only on the real clock.
    Frames(35);
    EXPECT_FALSE(s.isPlaying()) << "sound is not slowed down with the game";
}

TEST_F(AudioSourceTest, LoopingSourcePlaysOnUntilStopped) {
    AudioSource& s = NewSource(Seconds(0.25f), true);
    s.Play();
    // About 1.67 s, more than six rounds of the clip.
    Frames(100);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    s.SetLoop(false);
    s.Play();
    // 20 frames are about 0.33 s, past the 0.25 s clip.
    Frames(20);
    EXPECT_FALSE(s.isPlaying()) << "the loop flag is read live";
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
    AudioSource& s = NewSource(nullptr);
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    s.SetClip(Seconds(1));
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    s.SetClip(nullptr);
    EXPECT_FALSE(s.isPlaying()) << "changing the clip stops the old one";
}

TEST_F(AudioSourceTest, SwitchedOffSourceStopsRefusesPlayAndKeepsItsSettings) {
    AudioSource& s = NewSource(Seconds(1), true);
    s.SetVolume(0.5f);
    s.Play();
    EXPECT_EQ(mixer().voiceCount(), 1);
    // Gives the voice back at once, without a frame in between. The later Play has to pass volume
    // and loop on again.
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(mixer().voiceCount(), 0) << "an inactive source holds no voice";
    testing::internal::CaptureStderr();
    s.Play();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("speaker"), std::string::npos);
    EXPECT_FALSE(s.isPlaying());
    s.gameObject().SetActive(true);
    EXPECT_FALSE(s.isPlaying()) << "waits for the next Play";
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.volume(), 0.5f);
    EXPECT_TRUE(s.loop());
}

TEST_F(AudioSourceTest, DestroyedSourceLetsItsVoiceGo) {
    AudioSource& s = NewSource(Seconds(1));
    s.Play();
    Destroy(s.gameObject());
    // The voice count is read after a frame has run, not straight after Destroy.
    Frames(1);
    EXPECT_EQ(mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesTheDevice) {
    AudioSource& s = NewSource(Seconds(1, 0.4f));
    s.SetVolume(2);
    EXPECT_EQ(s.volume(), 1.0f);
    s.SetVolume(-1);
    EXPECT_EQ(s.volume(), 0.0f);
    s.SetVolume(0.5f);
    s.Play();
    // Attached after Play, so the voice already running must carry on under the device clock. Its
    // mono 0.4 at volume 0.5 gives 0.2 on both sides.
    mixer().AttachDevice(AudioClip::DEFAULT_SAMPLE_RATE);
    std::vector<float> out(16 * 2);
    mixer().Mix(out.data(), 16, 2);
    for (float v : out) EXPECT_NEAR(v, 0.2f, PCM_TOLERANCE);
    mixer().DetachDevice();
}

}  // namespace
