/*
 * Takes an exclusive flock in the constructor and drops it in the destructor, so the lock lasts as
 * long as the object.
 */
#include "engine/storage/data_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

DataDirectoryLock::DataDirectoryLock(std::filesystem::path directory) : dir(std::move(directory)) {
    std::error_code ec;
    // The error is not checked, since without the directory the open below fails and the state
    // stays Unavailable.
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    fd = ::open((dir / FILE_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    int result;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        lockState = State::Held;
    else
        lockState = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd >= 0) ::close(fd);  // closing the only descriptor releases the lock
}

}  // namespace engine
