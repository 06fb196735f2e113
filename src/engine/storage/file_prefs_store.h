#pragma once

#include <filesystem>

#include "engine/storage/prefs_store.h"

namespace engine {

// A settings backend on disk: one JSON object mapping each key to its value (ints as JSON integers,
// floats as numbers with a fraction, strings as strings), with the previous good file kept beside it
// as "<path>.bak". The game's own saved data never crashes it: a damaged file is reported once on
// stderr and the backup, else nothing, is used; a damaged file is never made the backup.
class FilePrefsStore : public PrefsStore {
public:
    // The file name the game uses inside its data directory.
    static constexpr const char* FILE_NAME = "prefs.json";

    // `knownKeys` (may be empty) tells a file this program wrote from one that merely parses: a file with
    // none of those keys, or one of them holding another kind, gives way to a good backup.
    explicit FilePrefsStore(std::filesystem::path path, PrefKinds knownKeys = {});

    // The values of the file; if it is missing, damaged or not a profile of the known keys, those of a good
    // backup; else those of whichever of the two can be read; else none. Entries that are not a 32-bit int,
    // a float or a string are skipped (one stderr line).
    PrefMap Load() override;
    // Writes "<path>.<pid>.tmp" durably and reads it back, keeps the current file as the backup when it is
    // good, then renames the new file over it, creating parent directories as needed. Non-finite floats are
    // not stored (JSON has no such numbers). On failure the old files are left as they were.
    bool Write(const PrefMap& values) override;

    const std::filesystem::path& path() const { return file; }
    std::filesystem::path backupPath() const;

private:
    std::filesystem::path SiblingPath(const char* suffix) const;
    // Each step returns an empty string, or why it failed.
    std::string Replace(const std::string& text) const;
    std::string KeepBackup() const;
    std::filesystem::path TempPath(const std::string& infix) const;
    void RemoveStaleTemps() const;

    std::filesystem::path file;
    PrefKinds known;
};

}  // namespace engine
