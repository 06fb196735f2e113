/*
 * Stores sound as 16-bit samples and converts from and to floats at the edges. Create passes each
 * float through ToPcm and hands the result to FromPcm, which checks the format, trims the data and
 * builds the clip. As the constructor is private, a finished clip has whole frames and a nonzero
 * channel count and rate, which frames() and length() divide by.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : clipName(std::move(name)), data(std::move(samples)), channelCount(channels), rate(sampleRate) {}

std::int16_t AudioClip::ToPcm(float sample) {
    // NaN is tested first because its comparisons are false, so clamp would not replace it.
    const float level = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lrint(level * FULL_SCALE));
}

AudioClipPtr AudioClip::Create(std::string name, std::vector<float> samples, int channels, int sampleRate) {
    std::vector<std::int16_t> kept(samples.size());
    std::transform(samples.begin(), samples.end(), kept.begin(), ToPcm);
    return FromPcm(std::move(name), std::move(kept), channels, sampleRate);
}

AudioClipPtr AudioClip::FromPcm(std::string name, std::vector<std::int16_t> pcm, int channels,
                                int sampleRate) {
    if (channels != 1 && channels != 2) {
        std::fprintf(stderr, "audio: clip '%s' has %d channels; only mono and stereo are played\n",
                     name.c_str(), channels);
        return nullptr;
    }
    if (sampleRate <= 0) {
        std::fprintf(stderr, "audio: clip '%s' has no valid sample rate (%d)\n", name.c_str(), sampleRate);
        return nullptr;
    }
    // Five stereo samples are cut to four, which is two whole frames.
    pcm.resize(pcm.size() - pcm.size() % static_cast<size_t>(channels));
    return AudioClipPtr(new AudioClip(std::move(name), std::move(pcm), channels, sampleRate));
}

std::vector<float> AudioClip::samples() const {
    std::vector<float> out(data.size());
    std::transform(data.begin(), data.end(), out.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / FULL_SCALE; });
    return out;
}

}  // namespace engine
