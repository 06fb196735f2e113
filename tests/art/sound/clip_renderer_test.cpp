#include "art/sound/clip_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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

// A loop made again with its peak remembered has the first making's samples; the remembered peak is what
// levels it (a planted one twice as high puts the loop at half the level), so the measuring pass is skipped.
TEST(ClipRendererTest, ALoopMadeAgainLevelsByThePeakItsFirstMakingFound) {
    const NotePattern loop = SmallLoop();
    const AudioClipPtr plain = ClipRenderer::Render("loop", loop, -12, 0, 30000);
    std::atomic<float> knownPeak{-1};
    const AudioClipPtr first = ClipRenderer::Render("loop", loop, -12, 0, 30000, &knownPeak);
    ASSERT_GT(knownPeak.load(), 0);
    const AudioClipPtr again = ClipRenderer::Render("loop", loop, -12, 0, 30000, &knownPeak);
    EXPECT_EQ(first->pcm(), plain->pcm());
    EXPECT_EQ(again->pcm(), plain->pcm());

    std::atomic<float> planted{2 * knownPeak.load()};
    const AudioClipPtr halved = ClipRenderer::Render("loop", loop, -12, 0, 30000, &planted);
    const auto loudest = [](const AudioClipPtr& clip) {
        const auto [low, high] = std::minmax_element(clip->pcm().begin(), clip->pcm().end());
        return std::max(-static_cast<int>(*low), static_cast<int>(*high));
    };
    EXPECT_NEAR(loudest(halved), loudest(plain) / 2.0, 1);
}

}  // namespace
