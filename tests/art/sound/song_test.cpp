/*
 * Feeds short lines of text notation through Song::Arrange and compares the resulting notes one by
 * one, in order. A line is a row of equal steps: a step can start a note or chord, hold the one
 * before it, rest, or strike a hit. Pitch names are tested on their own first, since the arranged
 * notes rest on them.
 */
#include "art/sound/song.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::NotePattern;
using game::Song;

namespace {

// A note as the test writes it: pitch, start, length, instrument, velocity.
struct Expected {
    float pitch, start, length;
    int instrument;
    float velocity;
};

void ExpectNotes(const NotePattern& pattern, const std::vector<Expected>& expected) {
    // A different count leaves this helper at once, so the loop below can index both lists.
    ASSERT_EQ(pattern.notes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const NotePattern::Note& n = pattern.notes[i];
        SCOPED_TRACE("note " + std::to_string(i));
        EXPECT_FLOAT_EQ(n.pitch, expected[i].pitch);
        EXPECT_FLOAT_EQ(n.start, expected[i].start);
        EXPECT_FLOAT_EQ(n.length, expected[i].length);
        EXPECT_EQ(n.instrument, expected[i].instrument);
        EXPECT_FLOAT_EQ(n.velocity, expected[i].velocity);
    }
}

TEST(SongTest, ReadsNoteNames) {
    // Names map to MIDI numbers, with C-1 at 0 and C4 at 60. The octave belongs to the letter
    // before the accidental is applied, so Cb4 is 60 - 1 = 59, the same key as B3.
    const std::vector<std::pair<std::string, float>> notes{{"C4", 60},  {"A4", 69}, {"F#3", 54}, {"Bb2", 46},
                                                           {"Cb4", 59}, {"B3", 59}, {"C-1", 0},  {"G9", 127}};
    for (const auto& [name, pitch] : notes) {
        ASSERT_TRUE(Song::ParsePitch(name)) << name;
        EXPECT_FLOAT_EQ(*Song::ParsePitch(name), pitch) << name;
    }
    for (const char* bad : {"", "C", "C#", "H4", "c4", "C44", "C4x", "x", "#4", "C--1"})
        EXPECT_FALSE(Song::ParsePitch(bad)) << bad;
}

TEST(SongTest, TurnsStepsIntoHeldNotesChordsAndHits) {
    Song song{.parts = {{.line = "C4 - . E4+G4|x o -", .velocity = 0.8f, .hitPitch = 40, .startBeat = 1},
                        {.line = "A2", .stepsPerBeat = 1}}};
    NotePattern pattern = song.Arrange();
    EXPECT_EQ(pattern.instruments.size(), 2u);
    // The first line has half-beat steps and starts at beat 1: C4 and its hold fill beats 1 to 2,
    // the rest takes 2 to 2.5, and the chord follows at 2.5. The bar sign takes no time, so the
    // hit x falls on beat 3. The hit o plays at half the velocity, 0.4, and is held to a full
    // beat. Notes come out part by part and not sorted by time, so the A2 at beat 0 is last.
    ExpectNotes(pattern, {{60, 1, 1, 0, 0.8f},
                          {64, 2.5f, 0.5f, 0, 0.8f},
                          {67, 2.5f, 0.5f, 0, 0.8f},
                          {40, 3, 0.5f, 0, 0.8f},
                          {40, 3.5f, 1, 0, 0.4f},
                          {45, 0, 1, 1, 1}});
}

TEST(SongTest, LoopsRepeatEachLineToFillTheLoopAndHoldAcrossTheRepeat) {
    // "- C4" twice over: the second "-" lengthens the first C4, the first "-" holds nothing. The second line
    // is longer than the loop and is cut at its end.
    Song song{.loopBeats = 2, .parts = {{.line = "- C4"}, {.line = "D4 D4 D4 D4 D4 D4", .stepsPerBeat = 2}}};
    // The last C4 keeps its half beat: the hold that opens the line does not reach round the
    // loop's end to lengthen it.
    ExpectNotes(song.Arrange(), {{60, 0.5f, 1, 0, 1},
                                 {60, 1.5f, 0.5f, 0, 1},
                                 {62, 0, 0.5f, 1, 1},
                                 {62, 0.5f, 0.5f, 1, 1},
                                 {62, 1, 0.5f, 1, 1},
                                 {62, 1.5f, 0.5f, 1, 1}});
}

TEST(SongTest, AnUnknownTokenIsARestAndIsReported) {
    Song song{.parts = {{.line = "C4 Q9 E4+Z E4", .stepsPerBeat = 1}}};
    testing::internal::CaptureStderr();
    NotePattern pattern = song.Arrange();
    const std::string err = testing::internal::GetCapturedStderr();
    // A chord with one unreadable name is dropped whole, so the good E4 in the third step does not
    // sound either. Both bad steps still take their beat, which keeps the final E4 at beat 3.
    ExpectNotes(pattern, {{60, 0, 1, 0, 1}, {64, 3, 1, 0, 1}});
    EXPECT_NE(err.find("'Q9'"), std::string::npos) << err;
    EXPECT_NE(err.find("'E4+Z'"), std::string::npos) << err;
}

}  // namespace
