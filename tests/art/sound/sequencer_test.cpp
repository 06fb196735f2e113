/*
 * Renders small note patterns to samples and checks where sound and silence fall in time. Most
 * patterns run at 60 bpm, so beats read directly as seconds, and use one sustained sine whose
 * fades are short enough to leave clean gaps between notes. Peaks inside time windows then show
 * wrapping, fading and echoes, while buffer sizes show the exact length.
 */
#include "art/sound/sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"

using game::Instrument;
using game::NotePattern;
using game::Sequencer;

namespace {

constexpr float RATE = engine::AudioClip::DEFAULT_SAMPLE_RATE;

float PeakIn(const std::vector<float>& s, float from, float to) {
    float peak = 0;
    // The window is cut at the end of the buffer, so one lying wholly past it gives 0, the same as
    // silence. A check for silence therefore needs the length to be checked as well.
    for (size_t i = static_cast<size_t>(from * RATE); i < static_cast<size_t>(to * RATE) && i < s.size(); ++i)
        peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// A steady sine with short fades; at 60 bpm a beat is a second.
const Instrument ORGAN{.envelope = {0.005f, 0, 1, 0.02f}};

TEST(SequencerTest, PitchesAreEqualTempered) {
    EXPECT_FLOAT_EQ(Sequencer::Frequency(69), 440);
    EXPECT_FLOAT_EQ(Sequencer::Frequency(81), 880);
    EXPECT_NEAR(Sequencer::Frequency(60), 261.63f, 0.01f);
}

TEST(SequencerTest, ALoopIsExactlyItsLengthAndANoteRingingPastTheEndCarriesOnAtTheStart) {
    // The note sounds from 0.75 s to 1.25 s, so 0.25 s of it plus the 0.02 s fade lands at the
    // start of the loop. Everything is quiet from 0.27 s until 0.75 s, which leaves room for the
    // silent window.
    const NotePattern loop{.bpm = 60, .loopBeats = 1, .instruments = {ORGAN}, .notes = {{69, 0.75f, 0.5f}}};
    const std::vector<float> s = Sequencer::Render(loop);
    ASSERT_EQ(s.size(), static_cast<size_t>(RATE));
    EXPECT_GT(PeakIn(s, 0.8f, 1), 0.5f);
    EXPECT_GT(PeakIn(s, 0, 0.2f), 0.5f);
    EXPECT_EQ(PeakIn(s, 0.3f, 0.7f), 0);
    EXPECT_LT(std::fabs(s.back() - s.front()), 0.07f);  // one sample's step of a 440 Hz tone at full level
}

TEST(SequencerTest, AOneShotLastsUntilItsLastNoteHasFaded) {
    const NotePattern once{.bpm = 120, .instruments = {ORGAN}, .notes = {{60, 0, 1}, {64, 2, 1}}};
    const std::vector<float> s = Sequencer::Render(once);
    // The last note ends at beat 3, which is 1.5 s at 120 bpm, and its fade adds 0.02 s: 67032
    // frames. The first note is gone by 0.52 s and the second starts at 1 s, hence the silent
    // window between them.
    EXPECT_EQ(s.size(), static_cast<size_t>(std::lround((1.5f + 0.02f) * RATE)));
    EXPECT_GT(PeakIn(s, 1, 1.5f), 0.5f);
    EXPECT_EQ(PeakIn(s, 0.55f, 0.95f), 0);
}

TEST(SequencerTest, VelocityScalesEachNoteEvenWhenTheSameNoteRepeats) {
    const NotePattern twice{
        .bpm = 60, .instruments = {ORGAN}, .notes = {{60, 0, 0.5f, 0, 1}, {60, 1, 0.5f, 0, 0.25f}}};
    const std::vector<float> s = Sequencer::Render(twice);
    const size_t second = static_cast<size_t>(RATE);
    for (size_t i = 0; i < static_cast<size_t>(0.5f * RATE); i += 97)
        EXPECT_FLOAT_EQ(s[second + i], 0.25f * s[i]);
}

TEST(SequencerTest, EchoesRepeatTheSentShareAndDieAway) {
    Instrument blip{.envelope = {0.001f, 0, 1, 0.01f}, .echo = 0.5f};
    const NotePattern echoing{.bpm = 60,
                              .echoBeats = 0.25f,
                              .echoFeedback = 0.5f,
                              .instruments = {blip},
                              .notes = {{69, 0, 0.05f}}};
    const std::vector<float> s = Sequencer::Render(echoing);
    const float dry = PeakIn(s, 0, 0.1f);
    // The first repeat carries the sent half, and the next is that times the feedback: 0.5 * 0.5 =
    // 0.25.
    EXPECT_NEAR(PeakIn(s, 0.25f, 0.35f), 0.5f * dry, 0.01f);
    EXPECT_NEAR(PeakIn(s, 0.5f, 0.6f), 0.25f * dry, 0.01f);
    // The dry note is over at 0.06 s and the first repeat comes at 0.25 s, so nothing may sound
    // between them.
    EXPECT_EQ(PeakIn(s, 0.1f, 0.24f), 0);
    EXPECT_LT(PeakIn(s, s.size() / RATE - 0.05f, s.size() / RATE), 0.03f * dry);
}

TEST(SequencerTest, NotesNamingNoInstrumentAreSkippedAndReported) {
    // With one instrument only index 0 is valid, so 3 and -1 try both sides of the range. Both
    // notes are dropped and share one count in the message, and with no note left the render is
    // empty.
    const NotePattern bad{.bpm = 60, .instruments = {ORGAN}, .notes = {{60, 0, 0.5f, 3}, {60, 0, 0.5f, -1}}};
    testing::internal::CaptureStderr();
    const std::vector<float> s = Sequencer::Render(bad);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("2 notes"), std::string::npos);
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(Sequencer::Render(NotePattern{.bpm = 0, .instruments = {ORGAN}, .notes = {{60}}}).empty());
}

}  // namespace
