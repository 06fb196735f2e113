#pragma once

#include <cstddef>
#include <string>

#include "art/sound/note_pattern.h"
#include "engine/audio/audio_clip.h"

namespace game {

// Turns a note pattern into a mono 16-bit clip whose largest magnitude sits at a given level, mixing a
// bounded block of frames at a time: a music loop then never exists as floats beside its clip, only one block
// does. A clip longer than one block is mixed twice, first for its peak and then for its samples; one that
// fits is mixed once. The samples are the same whatever the block size.
class ClipRenderer {
public:
    // Three seconds of floats (about half a megabyte): every effect fits in one block, a loop takes five.
    static constexpr size_t BLOCK_FRAMES = 3 * engine::AudioClip::DEFAULT_SAMPLE_RATE;

    // The clip `name`: the pattern's mix scaled so its peak is `peakDb` below full scale (silence stays
    // silent), made `blockFrames` frames at a time (at least one). Each block renders every sound that plays
    // in it afresh, so the smaller the blocks, the longer the making takes.
    static engine::AudioClipPtr Render(std::string name, const NotePattern& pattern, float peakDb,
                                       size_t blockFrames = BLOCK_FRAMES);
};

}  // namespace game
