#pragma once

#include <vector>

#include "art/sound/note_pattern.h"

namespace game {

// Renders note patterns to samples: every note by its instrument, mixed on the beat grid, plus the echo.
class Sequencer {
public:
    // The pattern as mono samples at engine::AudioClip::DEFAULT_SAMPLE_RATE, not yet levelled (peaks may
    // pass 1). A loop's samples are exactly periodic. Notes naming no instrument are skipped (one stderr
    // line); a non-positive tempo gives no samples. The whole mix is held as floats: PatternMix makes it a
    // stretch at a time.
    static std::vector<float> Render(const NotePattern& pattern);
    // The frequency in Hz of a MIDI note number.
    static float Frequency(float pitch);
};

}  // namespace game
