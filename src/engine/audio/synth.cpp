/*
 * Computes mono sample buffers and wraps them in clips. Tone and Sweep feed a frequency function
 * to Oscillate, which, like Noise, hands Shaped a per-sample source to be scaled by envelope and
 * amplitude. Those sources carry state from one sample to the next, so Shaped must call them once
 * per index in rising order. Concat and Layer instead combine the samples of existing clips that
 * pass Usable.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace engine {

namespace {
constexpr float RATE = static_cast<float>(AudioClip::DEFAULT_SAMPLE_RATE);

// Rounds to the nearest frame, so a positive length under half a frame also gives 0.
size_t FrameCount(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? static_cast<size_t>(std::lround(seconds * RATE)) : 0;
}

// One period's shape at `phase` in [0, 1).
float Wave(Waveform waveform, float phase) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(2 * std::numbers::pi_v<float> * phase);
        case Waveform::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Phase 0 gives -1, 0.25 gives 0, 0.5 gives the peak 1, and 0.75 is back at 0.
            return 1 - 4 * std::fabs(phase - 0.5f);
        case Waveform::Saw:
            return 2 * phase - 1;
    }
    return 0;
}

// `seconds` of samples: source(i) shaped by the envelope and the amplitude.
std::vector<float> Shaped(float seconds, const Envelope& envelope, float amplitude,
                          const std::function<float(size_t)>& source) {
    std::vector<float> out(FrameCount(seconds));
    // Taken from the rounded frame count and not from the requested seconds, so the release fade
    // ends where the buffer does.
    const float duration = static_cast<float>(out.size()) / RATE;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * envelope.Gain(static_cast<float>(i) / RATE, duration) * source(i);
    return out;
}

// A tone whose frequency at time t is frequencyAt(t); the phase is integrated so pitch glides stay smooth.
std::vector<float> Oscillate(float seconds, const Envelope& envelope, Waveform waveform, float amplitude,
                             const std::function<float(float)>& frequencyAt) {
    // Kept in double because a small step is added for every sample and rounding errors would pile
    // up over a long tone.
    double phase = 0;
    return Shaped(seconds, envelope, amplitude, [&](size_t i) {
        float value = Wave(waveform, static_cast<float>(phase));
        phase += frequencyAt(static_cast<float>(i) / RATE) / RATE;
        // Wraps into one period: 1.25 becomes 0.25, and -0.25 becomes 0.75, so a negative
        // frequency works too.
        phase -= std::floor(phase);
        return value;
    });
}

// The parts that can be combined: present, mono, at the default rate.
std::vector<const AudioClip*> Usable(const std::string& name, const std::vector<AudioClipPtr>& parts) {
    // The raw pointers borrow from the parts, which must outlive the returned list.
    std::vector<const AudioClip*> usable;
    for (const AudioClipPtr& p : parts) {
        if (!p) continue;
        if (p->channels() != 1 || p->sampleRate() != AudioClip::DEFAULT_SAMPLE_RATE) {
            std::fprintf(stderr, "audio: '%s' leaves out '%s', which is not mono at %d Hz\n", name.c_str(),
                         p->name().c_str(), AudioClip::DEFAULT_SAMPLE_RATE);
            continue;
        }
        usable.push_back(p.get());
    }
    return usable;
}
}  // namespace

AudioClipPtr Synth::Tone(std::string name, float frequency, float seconds, const Envelope& envelope,
                         Waveform waveform, float amplitude) {
    return AudioClip::Create(
        std::move(name), Oscillate(seconds, envelope, waveform, amplitude, [=](float) { return frequency; }));
}

AudioClipPtr Synth::Sweep(std::string name, float fromHz, float toHz, float seconds, const Envelope& envelope,
                          Waveform waveform, float amplitude) {
    auto frequencyAt = [=](float t) {
        // From 400 to 800 Hz over 2 seconds, t = 0.5 gives 500 Hz. A zero length makes no frames,
        // so the division is then never reached.
        return fromHz + (toHz - fromHz) * std::clamp(t / seconds, 0.0f, 1.0f);
    };
    return AudioClip::Create(std::move(name), Oscillate(seconds, envelope, waveform, amplitude, frequencyAt));
}

AudioClipPtr Synth::Noise(std::string name, float seconds, const Envelope& envelope, float amplitude,
                          std::uint32_t seed) {
    // Seeds 0 and 1 therefore give the same burst.
    std::uint32_t state = seed ? seed : 1;  // xorshift32 never leaves 0
    auto next = [&](size_t) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to 1: a state of 2147483648 gives 0, and a state of 1
        // gives almost -1.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    };
    return AudioClip::Create(std::move(name), Shaped(seconds, envelope, amplitude, next));
}

AudioClipPtr Synth::Concat(std::string name, const std::vector<AudioClipPtr>& parts) {
    std::vector<float> out;
    for (const AudioClip* p : Usable(name, parts)) {
        const std::vector<float> part = p->samples();
        out.insert(out.end(), part.begin(), part.end());
    }
    return AudioClip::Create(std::move(name), std::move(out));
}

AudioClipPtr Synth::Layer(std::string name, const std::vector<AudioClipPtr>& parts) {
    std::vector<float> out;
    for (const AudioClip* p : Usable(name, parts)) {
        const std::vector<float> part = p->samples();
        // Growing fills the new tail with zeros, so the longer part adds onto silence there; it
        // also keeps the transform below inside the buffer.
        if (part.size() > out.size()) out.resize(part.size());
        std::transform(part.begin(), part.end(), out.begin(), out.begin(), std::plus<>());
    }
    return AudioClip::Create(std::move(name), std::move(out));
}

}  // namespace engine
