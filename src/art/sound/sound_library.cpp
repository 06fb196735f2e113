#include "art/sound/sound_library.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "art/sound/clip_renderer.h"
#include "art/sound/music_tracks.h"
#include "art/sound/sound_effects.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/clip_worker.h"
#include "engine/resources/resources.h"
#include "model/game_constant.h"

namespace game {

using namespace engine;

AudioClipPtr SoundLibrary::Render(const SoundRecipe& recipe, std::atomic<float>* knownPeak) {
    return ClipRenderer::Render(recipe.name, recipe.song.Arrange(), recipe.peakDb, ClipRenderer::WHOLE_FRAMES,
                                ClipRenderer::BLOCK_FRAMES, knownPeak);
}

const std::vector<std::string>& SoundLibrary::VoiceNames() {
    static const std::vector<std::string> names{
        GameConstant::AUDIO_DOUBLE_KILL, GameConstant::AUDIO_TRIPLE_KILL, GameConstant::AUDIO_QUADRA_KILL,
        GameConstant::AUDIO_PENTA_KILL, GameConstant::AUDIO_GODLIKE};
    return names;
}

void SoundLibrary::RegisterAll() {
    for (const std::vector<SoundRecipe>& recipes : {SoundEffects::All(), MusicTracks::All()})
        for (const SoundRecipe& recipe : recipes) AudioClips::Register(Render(recipe));
    LoadVoices();
}

void SoundLibrary::DefineOn(ClipWorker& worker) {
    auto define = [&worker](const SoundRecipe& recipe, bool now) {
        // Shared by every copy of the maker the worker queues, so a loop made again keeps its first peak.
        auto knownPeak = std::make_shared<std::atomic<float>>(-1.0f);
        worker.Define(recipe.name, [recipe, knownPeak] { return Render(recipe, knownPeak.get()); });
        if (now) worker.Request(recipe.name);
    };
    for (const SoundRecipe& recipe : SoundEffects::All()) define(recipe, true);
    // The jingles are asked for now, the music loops when their track plays.
    for (const SoundRecipe& recipe : MusicTracks::All()) define(recipe, recipe.song.loopBeats == 0);
}

void SoundLibrary::LoadVoices() {
    // A missing folder is reported below with the names it leaves silent, not a second time by the loader.
    const std::filesystem::path folder = Resources::ContentDirectory() / "audio";
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) AudioClips::LoadDirectory(folder);
    std::string missing;
    for (const std::string& name : VoiceNames())
        if (!AudioClips::Has(name)) missing += (missing.empty() ? "" : ", ") + name;
    if (!missing.empty())
        std::fprintf(stderr, "sound: no voice file in %s for %s; those lines stay silent\n", folder.c_str(),
                     missing.c_str());
}

}  // namespace game
