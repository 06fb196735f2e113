#pragma once

#include <filesystem>

namespace engine {

// An advisory lock on a data directory, held while this object lives, so that two programs never save
// one profile at the same time. The lock is the kernel's (flock) on a small file in the directory: it
// goes with the process, so a crashed or killed program never leaves the directory locked.
class DataDirectoryLock {
public:
    static constexpr const char* FILE_NAME = "reefblade.lock";

    enum class State {
        Held,        // this program holds the lock
        Busy,        // another program holds it
        Unavailable  // the directory or its lock file cannot be made (the saves will say why)
    };

    // Creates the directory when needed and takes the lock without waiting.
    explicit DataDirectoryLock(std::filesystem::path dir);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State state() const { return lockState; }
    const std::filesystem::path& directory() const { return dir; }

private:
    std::filesystem::path dir;
    int fd = -1;
    State lockState = State::Unavailable;
};

}  // namespace engine
