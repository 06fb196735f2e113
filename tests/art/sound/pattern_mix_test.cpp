#include "art/sound/pattern_mix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/sound/sequencer.h"

using game::Instrument;
using game::NotePattern;
using game::PatternMix;
using game::Sequencer;

namespace {

// A plucked note with noise that sends half of itself to the echo.
const Instrument PLUCK{.partials = {{1, 1, 4}, {3, 0.3f, 9}},
                       .noise = 0.2f,
                       .envelope = {0.002f, 0.05f, 0.5f, 0.05f},
                       .echo = 0.5f};
// A long swelling pad without echo.
const Instrument PAD{.waveform = engine::Waveform::Triangle, .envelope = {0.3f, 0, 1, 0.4f}};

struct Case {
    std::string what;
    NotePattern pattern;
};

// Small patterns with what makes windows hard: notes before the start and past the end of a loop, a note
// longer than its loop (it meets each frame twice), echoes carried round, repeated sounds, a silent note.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"loop",
         {.bpm = 240,
          .loopBeats = 2,
          .echoBeats = 0.375f,
          .echoFeedback = 0.6f,
          .instruments = {PLUCK, PAD},
          .notes = {{60, 0, 0.25f},
                    {67, 1.75f, 0.5f, 0, 0.7f},
                    {60, 1, 0.25f},
                    {72, -0.25f, 0.25f, 0, 0},
                    {48, 0.5f, 5, 1, 0.5f}}}},
        {"one-shot",
         {.bpm = 120,
          .echoBeats = 0.5f,
          .echoFeedback = 0.35f,
          .instruments = {PLUCK, PAD},
          .notes = {{64, 0, 0.5f}, {64, 1, 0.5f, 0, 0.5f}, {52, 0.5f, 1, 1}, {64, -1, 0.5f}}}},
    };
    return cases;
}

TEST(PatternMixTest, WindowsLaidEndToEndGiveExactlyTheWholeMix) {
    for (const Case& c : Cases()) {
        const std::vector<float> whole = Sequencer::Render(c.pattern);
        ASSERT_GT(whole.size(), 1000u) << c.what;
        for (size_t size : {size_t{1031}, size_t{4410}, whole.size() / 2 + 1, whole.size()}) {
            PatternMix mix(c.pattern);
            ASSERT_EQ(mix.frames(), whole.size()) << c.what;
            std::vector<float> joined(whole.size());
            for (size_t from = 0; from < whole.size(); from += size)
                mix.MixInto(from, std::span(joined).subspan(from, std::min(size, whole.size() - from)));
            EXPECT_EQ(joined, whole) << c.what << " in windows of " << size;
        }
    }
}

TEST(PatternMixTest, AWindowIsAddedToWhatItHolds) {
    const NotePattern& loop = Cases().front().pattern;
    const std::vector<float> whole = Sequencer::Render(loop);
    PatternMix mix(loop);
    std::vector<float> window(500, 0.25f);
    mix.MixInto(1000, window);
    for (size_t i = 0; i < window.size(); i += 37) EXPECT_FLOAT_EQ(window[i], 0.25f + whole[1000 + i]) << i;
}

}  // namespace
