#include "art/sound/clip_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/sound/music_tracks.h"
#include "art/sound/sequencer.h"
#include "art/sound/song.h"

using namespace engine;
using game::ClipRenderer;
using game::NotePattern;
using game::Sequencer;

namespace {

// The clip as made from the whole mix held at once: levelled as floats, then kept as integers.
AudioClipPtr FromWholeMix(const NotePattern& pattern, float peakDb) {
    std::vector<float> samples = Sequencer::Render(pattern);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak > 0)
        for (float& s : samples) s *= std::pow(10.0f, peakDb / 20) / peak;
    return AudioClip::Create("whole", std::move(samples));
}

// A bar of the menu music: every instrument of a real loop, chords, drums and echoes carried round.
NotePattern SmallLoop() {
    for (const game::SoundRecipe& recipe : game::MusicTracks::All()) {
        if (recipe.song.loopBeats == 0) continue;
        game::Song song = recipe.song;
        song.loopBeats = 4;
        return song.Arrange();
    }
    return {};
}

TEST(ClipRendererTest, ABlockWiseClipHasTheSamplesOfTheWholeMix) {
    const NotePattern loop = SmallLoop();
    const AudioClipPtr whole = FromWholeMix(loop, -12);
    ASSERT_GT(whole->frames(), 80000);
    const size_t frames = static_cast<size_t>(whole->frames());
    for (size_t block : {size_t{30000}, frames - 1, frames, ClipRenderer::BLOCK_FRAMES}) {
        const AudioClipPtr clip = ClipRenderer::Render("loop", loop, -12, 0, block);
        ASSERT_TRUE(clip) << block;
        EXPECT_EQ(clip->name(), "loop");
        EXPECT_EQ(clip->pcm(), whole->pcm()) << "in blocks of " << block;
        EXPECT_EQ(clip->pcm().capacity(), frames) << "the clip holds no spare room";
    }
}

TEST(ClipRendererTest, ThePeakSitsAtItsLevelAndSilenceStaysSilent) {
    const AudioClipPtr clip = ClipRenderer::Render("loop", SmallLoop(), -6, 0, 30000);
    const auto [low, high] = std::minmax_element(clip->pcm().begin(), clip->pcm().end());
    EXPECT_NEAR(std::max(-*low, static_cast<int>(*high)), std::lround(0.5012f * AudioClip::FULL_SCALE), 1);

    const NotePattern rest{.bpm = 120, .loopBeats = 4, .instruments = {{}}, .notes = {{60, 0, 1, 0, 0}}};
    const AudioClipPtr silent = ClipRenderer::Render("rest", rest, -6, 0, 5000);
    ASSERT_EQ(silent->frames(), 88200);
    EXPECT_TRUE(
        std::all_of(silent->pcm().begin(), silent->pcm().end(), [](std::int16_t s) { return s == 0; }));
}

}  // namespace
