#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// Reads RIFF/WAVE files: 16-bit integer PCM or 32-bit float samples, mono or stereo, any sample rate
// (also in the extensible header form). A data chunk that claims more bytes than the file holds, as
// streaming writers leave it, is read as far as it goes.
class WavLoader {
public:
    // The clip in the file, named after the file's stem ("content/audio/ui_click.wav" -> "ui_click").
    // Null, with one stderr line naming the file and the fault, when it cannot be read or is not a
    // supported WAV; never throws.
    static AudioClipPtr Load(const std::filesystem::path& path);
    // The same from bytes in memory, for a clip named `name`.
    static AudioClipPtr Parse(std::span<const std::uint8_t> bytes, std::string name);
};

}  // namespace engine
