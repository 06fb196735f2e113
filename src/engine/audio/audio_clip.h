#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
// Clips are immutable once built and shared by every source (and the mixer thread) that plays them.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A named piece of sound: interleaved PCM frames (one sample per channel each), mono or stereo, at its own
// sample rate. Samples are given and read as floats in [-1, 1] and kept as 16-bit integers (full scale
// 32767, so -1, 0 and 1 are kept exactly and every other value within half a step of 1/32767): a
// synthesised music loop then costs half the memory. Built once (loaded, or made by Synth) and never
// changed afterwards, so the mixer may read it from the audio thread without locking.
class AudioClip {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    // A clip from interleaved samples. Samples are clamped to [-1, 1] (NaN becomes 0) and a trailing
    // partial frame is dropped. Null, with one stderr line, unless channels is 1 or 2 and the rate positive.
    static AudioClipPtr Create(std::string name, std::vector<float> samples, int channels = 1,
                               int sampleRate = DEFAULT_SAMPLE_RATE);
    // A clip from interleaved samples already kept as integers (see ToPcm), for makers that convert as they
    // go instead of holding every sample as a float. Same rules as Create; the vector is kept as given.
    static AudioClipPtr FromPcm(std::string name, std::vector<std::int16_t> pcm, int channels = 1,
                                int sampleRate = DEFAULT_SAMPLE_RATE);
    // How a float sample is kept: clamped to [-1, 1] (NaN becomes 0) and rounded to the nearest step.
    static std::int16_t ToPcm(float sample);

    const std::string& name() const { return clipName; }
    int channels() const { return channelCount; }
    int sampleRate() const { return rate; }
    // Frames in the clip (samples per channel).
    int frames() const { return static_cast<int>(data.size()) / channelCount; }
    // Duration in seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(rate); }
    // The interleaved samples as floats, frames() * channels() of them (a copy: the clip keeps integers).
    std::vector<float> samples() const;
    // The interleaved samples as kept, full scale 32767.
    const std::vector<std::int16_t>& pcm() const { return data; }
    // One sample; `frame` in [0, frames()), `channel` in [0, channels()).
    float Sample(int frame, int channel) const {
        return static_cast<float>(data[static_cast<size_t>(frame * channelCount + channel)]) / FULL_SCALE;
    }

    static constexpr float FULL_SCALE = 32767;

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    std::string clipName;
    std::vector<std::int16_t> data;
    int channelCount;
    int rate;
};

}  // namespace engine
