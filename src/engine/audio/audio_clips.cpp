/*
 * Keeps one process-wide map from clip name to shared clip. Register is the single way in, also
 * for LoadDirectory, which lists a folder completely before it loads anything. Clear drops the
 * map's references only, so a clip still held elsewhere lives on.
 */
#include "engine/audio/audio_clips.h"

#include <cstdio>
#include <map>
#include <system_error>

#include "engine/audio/wav_loader.h"

namespace engine {

namespace {
// The function-local static is built on first use, so registering works even during static
// initialisation.
std::map<std::string, AudioClipPtr>& Registry() {
    static std::map<std::string, AudioClipPtr> clips;
    return clips;
}
}  // namespace

void AudioClips::Register(AudioClipPtr clip) {
    if (clip) Registry()[clip->name()] = std::move(clip);
}

int AudioClips::LoadDirectory(const std::filesystem::path& dir) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error_code overloads report failure here instead of throwing. An error partway through
    // the listing also ends in 0, with none of the files gathered so far loaded.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".wav") files.push_back(it->path());
    if (error) {
        std::fprintf(stderr, "audio: cannot list clips in '%s': %s\n", dir.string().c_str(),
                     error.message().c_str());
        return 0;
    }
    int loaded = 0;
    for (const auto& file : files)
        if (AudioClipPtr clip = WavLoader::Load(file)) {
            Register(std::move(clip));
            ++loaded;
        }
    return loaded;
}

AudioClipPtr AudioClips::Get(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

bool AudioClips::Has(const std::string& name) { return Registry().count(name) > 0; }

std::vector<AudioClipPtr> AudioClips::All() {
    std::vector<AudioClipPtr> out;
    for (const auto& [name, clip] : Registry()) out.push_back(clip);
    return out;
}

void AudioClips::Clear() { Registry().clear(); }

}  // namespace engine
