#include "art/sound/clip_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "art/sound/pattern_mix.h"

namespace game {

using namespace engine;

namespace {
float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The gain that puts `peak` at `peakDb` below full scale; silence (or a broken mix) is left as it is.
float LevelGain(float peak, float peakDb) {
    if (!(peak > 0) || !std::isfinite(peak)) return 1;
    return std::pow(10.0f, peakDb / 20) / peak;
}

// Mixes the whole pattern into `block` one block after another and hands each filled stretch to `use`.
template <class Use>
void ForEachBlock(PatternMix& mix, std::vector<float>& block, Use use) {
    const size_t frames = mix.frames();
    for (size_t from = 0; from < frames; from += block.size()) {
        const std::span<float> window(block.data(), std::min(block.size(), frames - from));
        std::fill(window.begin(), window.end(), 0.0f);
        mix.MixInto(from, window);
        use(window);
    }
}
}  // namespace

AudioClipPtr ClipRenderer::Render(std::string name, const NotePattern& pattern, float peakDb,
                                  size_t wholeFrames, size_t blockFrames, std::atomic<float>* knownPeak) {
    PatternMix mix(pattern);
    const size_t frames = mix.frames();
    std::vector<float> block(frames <= wholeFrames ? frames
                                                   : std::min(frames, std::max<size_t>(blockFrames, 1)));
    std::vector<std::int16_t> pcm;
    pcm.reserve(frames);  // exactly the clip: it is never grown past its length
    float peak = 0;
    auto measure = [&peak](std::span<const float> window) { peak = std::max(peak, Peak(window)); };
    auto keep = [&](std::span<const float> window) {
        const float gain = LevelGain(peak, peakDb);
        for (float s : window) pcm.push_back(AudioClip::ToPcm(s * gain));
    };
    if (block.size() == frames) {
        ForEachBlock(mix, block, [&](std::span<const float> window) {
            measure(window);
            keep(window);
        });
    } else {
        const float known = knownPeak ? knownPeak->load() : -1.0f;
        if (known >= 0)
            peak = known;
        else
            ForEachBlock(mix, block, measure);
        ForEachBlock(mix, block, keep);
        if (knownPeak) knownPeak->store(peak);
    }
    return AudioClip::FromPcm(std::move(name), std::move(pcm));
}

}  // namespace game
