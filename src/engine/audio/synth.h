#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/envelope.h"

namespace engine {

// The shape of one period of a synthesised tone.
enum class Waveform { Sine, Square, Triangle, Saw };

// Builds clips from code: tones, sweeps and noise bursts shaped by an envelope, and clips made of other
// clips played one after another or on top of each other. Every clip it makes is mono at
// AudioClip::DEFAULT_SAMPLE_RATE; a non-positive or non-finite length gives an empty clip.
class Synth {
public:
    // A tone of `frequency` Hz lasting `seconds`, with peak gain `amplitude`.
    static AudioClipPtr Tone(std::string name, float frequency, float seconds, const Envelope& envelope = {},
                             Waveform waveform = Waveform::Sine, float amplitude = 0.5f);
    // A tone gliding linearly in pitch from `fromHz` to `toHz` over `seconds`.
    static AudioClipPtr Sweep(std::string name, float fromHz, float toHz, float seconds,
                              const Envelope& envelope = {}, Waveform waveform = Waveform::Sine,
                              float amplitude = 0.5f);
    // White noise; the same `seed` gives the same burst (the game's Random is left alone).
    static AudioClipPtr Noise(std::string name, float seconds, const Envelope& envelope = {},
                              float amplitude = 0.5f, std::uint32_t seed = 1);
    // The parts one after another. Null parts are skipped; parts must be mono at the default rate (others
    // are skipped with one stderr line each).
    static AudioClipPtr Concat(std::string name, const std::vector<AudioClipPtr>& parts);
    // The parts summed from the same start (clamped into [-1, 1]), as long as the longest; same rules.
    static AudioClipPtr Layer(std::string name, const std::vector<AudioClipPtr>& parts);
};

}  // namespace engine
