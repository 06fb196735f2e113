#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// The game's clips by name, filled at start-up (synthesised effects and music, loaded voice lines) and read
// by whoever hands clips to the sound service. Shared by every engine run in the process.
class AudioClips {
public:
    // Registers a clip under its name, replacing any clip of that name; null is ignored.
    static void Register(AudioClipPtr clip);
    // Loads every ".wav" file of `dir` (not its subfolders) and registers each under its file stem. Files
    // that fail are reported by the loader and skipped. Returns how many were registered; a missing or
    // unreadable folder registers none, with one stderr line.
    static int LoadDirectory(const std::filesystem::path& dir);
    // The clip of that name, or null.
    static AudioClipPtr Get(const std::string& name);
    static bool Has(const std::string& name);
    // Every registered clip, sorted by name.
    static std::vector<AudioClipPtr> All();
    // Forgets every clip (tests).
    static void Clear();
};

}  // namespace engine
