#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "art/sound/note_pattern.h"
#include "engine/audio/audio_clip.h"

namespace game {

// Turns a note pattern into a mono 16-bit clip whose largest magnitude sits at a given level. A short clip is
// mixed whole; a long one (a music loop) is mixed a bounded block of frames at a time, so it never exists as
// floats beside its clip, only one block does: it is mixed twice, first for its peak and then for its
// samples. The samples are the same whatever the block size.
class ClipRenderer {
public:
    // Up to three seconds (every effect) a clip is mixed whole: half a megabyte of floats at most, made while
    // little else is held.
    static constexpr size_t WHOLE_FRAMES = 3 * engine::AudioClip::DEFAULT_SAMPLE_RATE;
    // A longer clip is mixed a second and a half at a time: a quarter megabyte of floats beside its clip.
    static constexpr size_t BLOCK_FRAMES = 3 * engine::AudioClip::DEFAULT_SAMPLE_RATE / 2;

    // The clip `name`: the pattern's mix scaled so its peak is `peakDb` below full scale (silence stays
    // silent); mixed whole up to `wholeFrames` frames, else `blockFrames` frames at a time (at least one).
    // Each block renders every sound that plays in it afresh, so the smaller the blocks, the longer the
    // making takes. A music loop is made again each time its track plays: `knownPeak`, when given, keeps
    // the peak its first block-wise making measured (negative until then), so a later making mixes it once
    // instead of twice. The same pattern always mixes to the same peak, so the samples stay the same.
    static engine::AudioClipPtr Render(std::string name, const NotePattern& pattern, float peakDb,
                                       size_t wholeFrames = WHOLE_FRAMES, size_t blockFrames = BLOCK_FRAMES,
                                       std::atomic<float>* knownPeak = nullptr);
};

}  // namespace game
