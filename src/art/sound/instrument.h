#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/envelope.h"
#include "engine/audio/synth.h"

namespace game {

// How one note of a synthesised sound is made: oscillator partials (harmonic or not) plus noise, under an
// envelope, with optional pitch motion, filtering and a share sent to the echo. Plain data, so sounds are
// written as tables of values; the same note always renders to the same samples.
struct Instrument {
    // One oscillator at `ratio` times the note's frequency, at `gain`, fading by a further factor e^-decay
    // each second (0 holds it), so bells and plucks ring out naturally.
    struct Partial {
        float ratio = 1;
        float gain = 1;
        float decay = 0;
    };

    engine::Waveform waveform = engine::Waveform::Sine;
    std::vector<Partial> partials{Partial{}};
    // Noise mixed in at this gain. With `noiseQ` > 0 it is band-passed around `noiseRatio` times the note's
    // pitch (following its motion): pitched noise for whooshes, water and sparkle; else it stays white.
    float noise = 0;
    float noiseQ = 0;
    float noiseRatio = 1;
    engine::Envelope envelope{};
    // Pitch motion in semitones: the note starts `pitchDrop` above its pitch and settles with time constant
    // `dropTime` seconds (drums, thuds); it glides by `glide` over its held time; it wobbles by
    // ±`vibratoDepth` at `vibratoRate` Hz, starting `vibratoPhase` cycles into the wobble.
    float pitchDrop = 0;
    float dropTime = 0.05f;
    float glide = 0;
    float vibratoDepth = 0;
    float vibratoRate = 5;
    float vibratoPhase = 0;
    // One-pole filters on the whole note, in Hz; 0 leaves that side open.
    float lowPass = 0;
    float highPass = 0;
    float gain = 1;
    // Share of the note sent on to its pattern's echo, 0..1.
    float echo = 0;

    // Seconds a note held for `heldSeconds` lasts once rendered: its held time plus the envelope's release.
    float RenderedSeconds(float heldSeconds) const;
    // The samples of such a note: what Render leaves in `out`.
    size_t RenderedFrames(float heldSeconds) const;
    // Renders a note of `frequency` Hz held for `heldSeconds` at `velocity` (0..1) into `out`, which is
    // resized to RenderedFrames. `seed` picks the noise. Partials above the Nyquist limit are left out.
    // With `limit` only the note's first frames are rendered (at least `limit`, at most a few more) and
    // `out` holds just those: they are the same as in the whole note.
    void Render(float frequency, float heldSeconds, float velocity, std::uint32_t seed,
                std::vector<float>& out, size_t limit = SIZE_MAX) const;
};

}  // namespace game
