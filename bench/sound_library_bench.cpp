// Start-up cost of the game's sounds: every effect and music loop synthesised from its recipe, and the
// announcer's lines loaded from their WAV files. All of it runs once before the first scene.
#include <benchmark/benchmark.h>

#include <vector>

#include "art/sound/music_tracks.h"
#include "art/sound/sound_effects.h"
#include "art/sound/sound_library.h"
#include "engine/audio/audio_clips.h"

using namespace engine;
using game::SoundLibrary;
using game::SoundRecipe;

namespace {

void RenderEach(benchmark::State& state, const std::vector<SoundRecipe>& recipes) {
    double seconds = 0;
    for (auto _ : state) {
        for (const SoundRecipe& recipe : recipes) {
            AudioClipPtr clip = SoundLibrary::Render(recipe);
            seconds += clip->length();
            benchmark::DoNotOptimize(clip);
        }
    }
    state.counters["audio_s"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
}

void BM_SoundLibraryRegisterAll(benchmark::State& state) {
    for (auto _ : state) SoundLibrary::RegisterAll();
    double bytes = 0;
    for (const AudioClipPtr& clip : AudioClips::All())
        bytes += static_cast<double>(clip->pcm().capacity() * sizeof(clip->pcm().front()));
    state.counters["clips"] = static_cast<double>(AudioClips::All().size());
    // What the registered clips' samples hold in memory.
    state.counters["pcm_MB"] = bytes / 1e6;
    AudioClips::Clear();
}
BENCHMARK(BM_SoundLibraryRegisterAll)->Unit(benchmark::kMillisecond);

void BM_SoundLibraryEffects(benchmark::State& state) { RenderEach(state, game::SoundEffects::All()); }
BENCHMARK(BM_SoundLibraryEffects)->Unit(benchmark::kMillisecond);

void BM_SoundLibraryMusic(benchmark::State& state) { RenderEach(state, game::MusicTracks::All()); }
BENCHMARK(BM_SoundLibraryMusic)->Unit(benchmark::kMillisecond);

}  // namespace
