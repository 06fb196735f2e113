#include "engine/audio/envelope.h"

#include <algorithm>

namespace engine {

float Envelope::Gain(float t, float duration) const {
    if (!(t >= 0 && t <= duration)) return 0;
    const float level = std::clamp(sustain, 0.0f, 1.0f);
    float gain = level;
    if (t < attack)
        gain = t / attack;
    else if (t < attack + decay)
        gain = 1 - (1 - level) * (t - attack) / decay;
    const float left = duration - t;
    if (left < release) gain *= left / release;  // a short note fades out from whatever phase it is in
    return gain;
}

}  // namespace engine
