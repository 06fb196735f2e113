/*
 * Turns a note pattern into one buffer by having PatternMix add the whole mix to zeroed samples at
 * once.
 */
#include "art/sound/sequencer.h"

#include <cmath>

#include "art/sound/pattern_mix.h"

namespace game {

float Sequencer::Frequency(float pitch) { return 440.0f * std::exp2((pitch - 69.0f) / 12.0f); }

std::vector<float> Sequencer::Render(const NotePattern& pattern) {
    PatternMix mix(pattern);
    std::vector<float> bus(mix.frames());
    mix.MixInto(0, bus);
    return bus;
}

}  // namespace game
