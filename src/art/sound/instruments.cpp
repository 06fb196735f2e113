/*
 * Builds each instrument as a fresh value, with no shared state, for Instrument::Render to turn
 * into samples. Fields left out keep the defaults of Instrument: a sine wave, one steady partial,
 * no noise, open filters and no echo. Noise-only voices must therefore set `partials` to an empty
 * list, or a plain tone would sound as well. The designated initialisers have to follow the order
 * in which Instrument declares its fields, or the code does not compile.
 */
#include "art/sound/instruments.h"

namespace game {

using engine::Envelope;
using engine::Waveform;

// Envelopes read {attack, decay, sustain, release}; partials {ratio, gain, decay per second}.

Instrument Instruments::Kick() {
    // The drop starts 30 semitones up, about 5.7 times the note's pitch, and shrinks to 11
    // semitones after 0.03 s. That fast fall makes the punch.
    return {.partials = {{1, 1, 7}},
            .noise = 0.08f,
            .envelope = {0.001f, 0.35f, 0, 0.02f},
            .pitchDrop = 30,
            .dropTime = 0.03f,
            .lowPass = 4000};
}

// The noise band sits at 14 times the pitch and follows the drop: a 180 Hz note centres it on 2520
// Hz, starting about 1.4 times higher.
Instrument Instruments::Snare() {
    return {.waveform = Waveform::Triangle,
            .partials = {{1, 1, 18}},
            .noise = 0.9f,
            .noiseQ = 0.7f,
            .noiseRatio = 14,
            .envelope = {0.001f, 0.17f, 0, 0.02f},
            .pitchDrop = 6,
            .dropTime = 0.02f,
            .highPass = 120,
            .gain = 0.9f};
}

// With `noiseQ` at 0 the noise stays white, so the note's frequency does not colour it; it must
// still be positive and finite, or Render leaves silence.
Instrument Instruments::HiHat() {
    return {
        .partials = {}, .noise = 1, .envelope = {0.001f, 0.04f, 0, 0.01f}, .highPass = 7000, .gain = 1.2f};
}

// `noiseRatio` stays 1, so the note's frequency is itself the centre of the noise band.
Instrument Instruments::Shaker() {
    return {.partials = {}, .noise = 1, .noiseQ = 1.2f, .envelope = {0.012f, 0.05f, 0, 0.02f}, .gain = 1.5f};
}

Instrument Instruments::Bass() {
    return {.waveform = Waveform::Square,
            .partials = {{1, 1, 0}},
            .envelope = {0.004f, 0.12f, 0.65f, 0.05f},
            .lowPass = 650,
            .gain = 0.9f};
}

Instrument Instruments::SoftBass() {
    return {.waveform = Waveform::Triangle,
            .partials = {{1, 1, 0}, {2, 0.15f, 0}},
            .envelope = {0.006f, 0.2f, 0.6f, 0.06f},
            .lowPass = 1200};
}

// Two squares 0.4% apart beat slowly against each other, at about 1.8 Hz on a 440 Hz note.
Instrument Instruments::SquareLead() {
    return {.waveform = Waveform::Square,
            .partials = {{1, 0.7f, 0}, {1.004f, 0.3f, 0}},
            .envelope = {0.008f, 0.12f, 0.7f, 0.07f},
            .vibratoDepth = 0.12f,
            .vibratoRate = 5.5f,
            .lowPass = 3200,
            .gain = 0.8f,
            .echo = 0.3f};
}

// The envelope holds at full level and the partials do the fading: the fundamental falls to 37% in
// 0.2 s, the 3.98 partial in 45 ms. The release lets short notes ring on.
Instrument Instruments::Marimba() {
    return {.partials = {{1, 1, 5}, {3.98f, 0.3f, 22}, {9.9f, 0.08f, 50}},
            .envelope = {0.002f, 0, 1, 0.4f},
            .echo = 0.3f};
}

Instrument Instruments::Pluck() {
    return {.waveform = Waveform::Saw,
            .partials = {{1, 0.6f, 5}, {1.006f, 0.5f, 5}},
            .envelope = {0.003f, 0.22f, 0, 0.05f},
            .lowPass = 1800,
            .gain = 0.7f,
            .echo = 0.25f};
}

Instrument Instruments::Bell() {
    return {
        .partials = {{1, 1, 3}, {2.01f, 0.45f, 5}, {3.02f, 0.2f, 8}, {4.17f, 0.15f, 12}, {5.43f, 0.08f, 16}},
        .envelope = {0.002f, 0, 1, 0.7f},
        .echo = 0.35f};
}

// At 200 Hz the three main saws run at 199, 200 and 201 Hz, and their slow beating gives the pad
// its movement.
Instrument Instruments::Pad() {
    return {.waveform = Waveform::Saw,
            .partials = {{1, 0.5f, 0}, {1.005f, 0.5f, 0}, {0.995f, 0.5f, 0}, {2.002f, 0.15f, 0}},
            .envelope = {1.5f, 0, 1, 2},
            .vibratoDepth = 0.06f,
            .vibratoRate = 0.25f,
            .lowPass = 650,
            .echo = 0.2f};
}

// The vibrato moves the noise band, not a tone: ±7 semitones is about 0.67 to 1.5 times the note's
// frequency, over a cycle of some nine seconds.
Instrument Instruments::Ocean() {
    return {.partials = {},
            .noise = 1,
            .noiseQ = 1.4f,
            .envelope = {2, 0, 1, 2.5f},
            .vibratoDepth = 7,
            .vibratoRate = 0.11f,
            .lowPass = 1500,
            .gain = 2};
}

// The glide ends with the held time, at about 1.68 times the starting pitch, and the release stays
// there.
Instrument Instruments::Bubble() {
    return {
        .partials = {{1, 1, 12}}, .envelope = {0.002f, 0, 1, 0.025f}, .glide = 9, .gain = 0.8f, .echo = 0.2f};
}

Instrument Instruments::Click() {
    return {.partials = {{1, 1, 80}, {2.3f, 0.3f, 120}},
            .noise = 0.25f,
            .envelope = {0.0008f, 0.03f, 0, 0.006f},
            .pitchDrop = 7,
            .dropTime = 0.006f,
            .lowPass = 7000};
}

Instrument Instruments::Tick() {
    return {.partials = {{1, 1, 30}, {2.76f, 0.35f, 55}, {5.4f, 0.1f, 80}},
            .noise = 0.1f,
            .envelope = {0.0008f, 0, 1, 0.09f},
            .lowPass = 8000};
}

Instrument Instruments::Chime() {
    return {.partials = {{1, 1, 3.5f}, {2, 0.35f, 6}, {3, 0.18f, 9}, {4.01f, 0.1f, 13}},
            .envelope = {0.003f, 0, 1, 0.6f},
            .vibratoDepth = 0.04f,
            .vibratoRate = 6,
            .echo = 0.3f};
}

// A square wave has only odd harmonics, so the partial at ratio 2 adds the missing octave.
Instrument Instruments::Coin() {
    return {.waveform = Waveform::Square,
            .partials = {{1, 0.6f, 14}, {2, 0.25f, 20}},
            .envelope = {0.001f, 0, 1, 0.18f},
            .pitchDrop = -5,  // starts below and snaps up: the bright "tink"
            .dropTime = 0.012f,
            .lowPass = 4500,
            .gain = 0.6f,
            .echo = 0.2f};
}

// The partial gains add up to 3.5, so the raw mix can pass 1; ClipRenderer scales a clip by its
// measured peak. On high notes the upper partials drop out at the Nyquist limit.
Instrument Instruments::Metal() {
    return {.partials = {{1, 1, 7},
                         {2.32f, 0.8f, 9},
                         {3.86f, 0.6f, 12},
                         {5.23f, 0.5f, 15},
                         {6.71f, 0.35f, 19},
                         {8.91f, 0.25f, 24}},
            .envelope = {0.0005f, 0, 1, 0.45f},
            .pitchDrop = 1.5f,
            .dropTime = 0.015f,
            .echo = 0.15f};
}

Instrument Instruments::Scrape() {
    return {
        .partials = {}, .noise = 1, .envelope = {0.0005f, 0.11f, 0, 0.02f}, .highPass = 2200, .gain = 0.8f};
}

Instrument Instruments::Thud() {
    return {.partials = {{1, 1, 6}},
            .noise = 0.2f,
            .envelope = {0.001f, 0.32f, 0, 0.05f},
            .pitchDrop = 14,
            .dropTime = 0.035f,
            .lowPass = 900};
}

// The glide is even in semitones: a note at 880 Hz passes 440 Hz halfway through its held time and
// ends at 220 Hz.
Instrument Instruments::FallingSaw() {
    return {.waveform = Waveform::Saw,
            .partials = {{1, 0.6f, 0}, {1.01f, 0.4f, 0}},
            .envelope = {0.005f, 0.25f, 0.45f, 0.12f},
            .glide = -24,
            .lowPass = 1400,
            .gain = 0.7f};
}

Instrument Instruments::RisingSquare() {
    return {.waveform = Waveform::Square,
            .partials = {{1, 0.7f, 0}, {1.005f, 0.3f, 0}},
            .envelope = {0.01f, 0, 1, 0.04f},
            .glide = 12,
            .lowPass = 2800,
            .gain = 0.7f,
            .echo = 0.2f};
}

Instrument Instruments::Boom() {
    return {.partials = {{1, 1, 2.2f}},
            .noise = 0.1f,
            .envelope = {0.002f, 0, 1, 0.9f},
            .pitchDrop = 26,
            .dropTime = 0.07f,
            .lowPass = 500};
}

Instrument Instruments::Rumble() {
    return {.partials = {}, .noise = 1, .envelope = {0.003f, 0.9f, 0, 0.2f}, .lowPass = 700, .gain = 1.5f};
}

// The glide carries the noise band to about five times the note's frequency, from 400 Hz to
// roughly 2000 Hz.
Instrument Instruments::Whoosh() {
    return {
        .partials = {}, .noise = 1, .noiseQ = 3, .envelope = {0.16f, 0, 1, 0.26f}, .glide = 28, .gain = 1.4f};
}

Instrument Instruments::Glitter() {
    return {.partials = {},
            .noise = 1,
            .noiseQ = 5,
            .envelope = {0.08f, 0, 1, 0.45f},
            .vibratoDepth = 10,
            .vibratoRate = 9,
            .gain = 1.8f,
            .echo = 0.3f};
}

// Phase 0.75 is the sine's lowest point, so a note starts 4 semitones down; at 0.5 Hz it peaks
// after one second and is back down after two.
Instrument Instruments::Siren() {
    return {.waveform = Waveform::Saw,
            .partials = {{1, 0.6f, 0}, {1.007f, 0.45f, 0}, {0.5f, 0.4f, 0}},
            .envelope = {0.12f, 0, 1, 0.3f},
            .vibratoDepth = 4,
            .vibratoRate = 0.5f,
            .vibratoPhase = 0.75f,  // each note starts at the bottom of its rise and fall
            .lowPass = 1000,
            .gain = 0.8f};
}

// The 0.3% detuning makes a 60 Hz note swell and thin about every five and a half seconds.
Instrument Instruments::Drone() {
    return {.waveform = Waveform::Square,
            .partials = {{1, 0.5f, 0}, {1.003f, 0.5f, 0}},
            .envelope = {0.03f, 0.35f, 0.25f, 0.2f},
            .lowPass = 320};
}

}  // namespace game
