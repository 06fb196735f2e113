// The saved profile as any bytes on disk: loading never throws or crashes, and what was loaded saves and
// loads back unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/file_prefs_store.h"
#include "model/player_pref_controller.h"

namespace fs = std::filesystem;

namespace {
// Created on the first call and reused for every input; the process id keeps fuzzers running side
// by side out of each other's files.
const fs::path& Directory() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("reefblade-fuzz-prefs-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path path = Directory() / engine::FilePrefsStore::FILE_NAME;
    std::error_code ec;
    // Clears a backup left by an earlier input, so that each run starts from its own bytes alone;
    // the error code keeps a missing file from throwing.
    fs::remove(path.string() + ".bak", ec);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before Load opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::FilePrefsStore store(path, game::PlayerPrefController::KnownKeys());
    engine::PrefMap loaded = store.Load();
    if (!store.Write(loaded)) std::abort();
    // A second store reads the file afresh, so the comparison covers what reached the disk.
    if (engine::FilePrefsStore(path, game::PlayerPrefController::KnownKeys()).Load() != loaded) std::abort();
    return 0;
}
