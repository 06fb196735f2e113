#include "art/sound/instrument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace game {

using namespace engine;

namespace {
constexpr float RATE = static_cast<float>(AudioClip::DEFAULT_SAMPLE_RATE);
constexpr float PI = std::numbers::pi_v<float>;
// Pitch, envelope and noise band are worked out once per block of this many samples (a third of a
// millisecond) and the envelope is interpolated in between: far cheaper, and no ear tells the difference.
constexpr size_t BLOCK = 16;

// sin(2π·phase) for phase in [0, 1], from a table: thousands of notes are rendered at start-up.
float SineOf(float phase) {
    constexpr int SIZE = 4096;
    static const std::array<float, SIZE + 1> table = [] {
        std::array<float, SIZE + 1> t{};
        for (int i = 0; i <= SIZE; ++i)
            t[static_cast<size_t>(i)] = std::sin(2 * PI * static_cast<float>(i) / SIZE);
        return t;
    }();
    const float x = phase * SIZE;
    const int i = std::clamp(static_cast<int>(x), 0, SIZE - 1);
    const float a = table[static_cast<size_t>(i)], b = table[static_cast<size_t>(i) + 1];
    return a + (b - a) * (x - static_cast<float>(i));
}

// The correction that rounds off a waveform's jump at phase 0 (polyBLEP), so saws and squares stay clean
// on high notes instead of folding back as harsh aliases; `step` is the phase advance per sample.
float Blep(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

template <Waveform W>
float Wave(float phase, float step) {
    if constexpr (W == Waveform::Sine) {
        return SineOf(phase);
    } else if constexpr (W == Waveform::Triangle) {
        return 1 - 4 * std::fabs(phase - 0.5f);
    } else if constexpr (W == Waveform::Saw) {
        return 2 * phase - 1 - Blep(phase, step);
    } else {
        float half = phase + 0.5f;
        if (half >= 1) half -= 1;
        return (phase < 0.5f ? 1.0f : -1.0f) + Blep(phase, step) - Blep(half, step);
    }
}

// One running partial: its phase and its ringing-out gain.
struct Oscillator {
    float ratio;
    float gain;
    float fade;  // gain factor per sample
    float phase = 0;

    // Adds `count` samples at `hz` times the ratio to `block`. Above the Nyquist limit it would only alias,
    // so there it adds nothing (but still rings out).
    void AddTo(float* block, size_t count, Waveform waveform, float hz) {
        const float step = hz * ratio / RATE;
        if (!(step > 0 && step < 0.5f)) {
            gain *= std::pow(fade, static_cast<float>(count));
            return;
        }
        switch (waveform) {
            case Waveform::Sine:
                return Run<Waveform::Sine>(block, count, step);
            case Waveform::Triangle:
                return Run<Waveform::Triangle>(block, count, step);
            case Waveform::Saw:
                return Run<Waveform::Saw>(block, count, step);
            case Waveform::Square:
                return Run<Waveform::Square>(block, count, step);
        }
    }

    template <Waveform W>
    void Run(float* block, size_t count, float step) {
        for (size_t i = 0; i < count; ++i) {
            block[i] += gain * Wave<W>(phase, step);
            phase += step;
            if (phase >= 1) phase -= 1;
            gain *= fade;
        }
    }
};

// A state-variable band-pass (trapezoidal form: stable for any tuning) with unity gain at its centre.
class BandPass {
public:
    void Tune(float hz, float q) {
        const float g = std::tan(PI * std::clamp(hz, 20.0f, 0.45f * RATE) / RATE);
        k = 1 / std::max(q, 0.05f);
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    float Process(float x) {
        const float v3 = x - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return k * v1;
    }

private:
    float k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
};

// A one-pole low-pass; subtracting its output from the input gives the matching high-pass.
class OnePole {
public:
    explicit OnePole(float hz) : a(hz > 0 ? 1 - std::exp(-2 * PI * hz / RATE) : 1) {}
    float Process(float x) { return y += a * (x - y); }

private:
    float a;
    float y = 0;
};

// White noise in [-1, 1) from xorshift32, seeded per note so every render is the same.
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint32_t seed) : state(seed * 2654435761u + 0x9e3779b9u) {
        if (state == 0) state = 1;
    }
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

// The note's pitch offset in semitones `t` seconds in: its drop, glide and vibrato.
float SemitonesAt(const Instrument& instrument, float t, float heldSeconds) {
    float s = instrument.glide * std::min(t / std::max(heldSeconds, 1e-4f), 1.0f);
    if (instrument.pitchDrop != 0 && instrument.dropTime > 0)
        s += instrument.pitchDrop * std::exp(-t / instrument.dropTime);
    if (instrument.vibratoDepth != 0) {
        const float cycles = instrument.vibratoPhase + instrument.vibratoRate * t;
        s += instrument.vibratoDepth * SineOf(cycles - std::floor(cycles));
    }
    return s;
}

// The noise of a note: white, or band-passed around a multiple of the note's pitch.
class NoiseSource {
public:
    NoiseSource(const Instrument& instrument, std::uint32_t seed)
        : gain(instrument.noise), q(instrument.noiseQ), ratio(instrument.noiseRatio), white(seed) {}

    // Adds `count` samples to `block`; `retune` moves the band to the pitch `hz` first.
    void AddTo(float* block, size_t count, float hz, bool retune) {
        if (gain == 0) return;
        if (q > 0 && (retune || !tuned)) {
            band.Tune(hz * ratio, q);
            tuned = true;
        }
        for (size_t i = 0; i < count; ++i) {
            const float n = white.Next();
            block[i] += gain * (q > 0 ? band.Process(n) : n);
        }
    }

private:
    float gain, q, ratio;
    WhiteNoise white;
    BandPass band;
    bool tuned = false;
};
}  // namespace

float Instrument::RenderedSeconds(float heldSeconds) const {
    return std::max(heldSeconds, 0.0f) + std::max(envelope.release, 0.0f);
}

size_t Instrument::RenderedFrames(float heldSeconds) const {
    const float duration = RenderedSeconds(heldSeconds);
    return std::isfinite(duration) ? static_cast<size_t>(std::lround(duration * RATE)) : 0;
}

void Instrument::Render(float frequency, float heldSeconds, float velocity, std::uint32_t seed,
                        std::vector<float>& out, size_t limit) const {
    const float duration = RenderedSeconds(heldSeconds);
    const size_t frames = RenderedFrames(heldSeconds);
    // A shortened note still ends on a whole block: the envelope is drawn across each block's length.
    out.assign(limit < frames ? std::min(frames, (limit + BLOCK - 1) / BLOCK * BLOCK) : frames, 0.0f);
    if (!(frequency > 0) || !std::isfinite(frequency)) return;

    std::vector<Oscillator> oscillators;
    for (const Partial& p : partials)
        oscillators.push_back({p.ratio, p.gain, std::exp(-std::max(p.decay, 0.0f) / RATE)});
    NoiseSource noiseSource(*this, seed);
    OnePole low(lowPass), high(highPass);
    const bool moving = pitchDrop != 0 || glide != 0 || vibratoDepth != 0;
    const float amplitude = gain * std::clamp(velocity, 0.0f, 1.0f);
    std::array<float, BLOCK> block{};
    for (size_t from = 0; from < out.size(); from += BLOCK) {
        const size_t count = std::min(BLOCK, out.size() - from);
        const float t = static_cast<float>(from) / RATE;
        const float hz = moving ? frequency * std::exp2(SemitonesAt(*this, t, heldSeconds) / 12) : frequency;
        block.fill(0);
        for (Oscillator& o : oscillators) o.AddTo(block.data(), count, waveform, hz);
        noiseSource.AddTo(block.data(), count, hz, moving);
        const float startGain = amplitude * envelope.Gain(t, duration);
        const float endGain = amplitude * envelope.Gain(static_cast<float>(from + count) / RATE, duration);
        for (size_t i = 0; i < count; ++i) {
            float s = block[i];
            if (lowPass > 0) s = low.Process(s);
            if (highPass > 0) s -= high.Process(s);
            out[from + i] =
                s * (startGain + (endGain - startGain) * static_cast<float>(i) / static_cast<float>(count));
        }
    }
}

}  // namespace game
