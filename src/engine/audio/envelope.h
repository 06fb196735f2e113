#pragma once

namespace engine {

// The loudness shape of a synthesised sound, in seconds: it rises from silence over `attack`, falls to
// `sustain` (a gain in [0, 1]) over `decay`, holds, and fades to silence over the last `release`.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.02f;

    // The gain at `t` seconds into a sound lasting `duration` seconds; 0 outside [0, duration].
    float Gain(float t, float duration) const;
};

}  // namespace engine
