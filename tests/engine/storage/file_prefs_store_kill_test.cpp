#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/storage/file_prefs_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const PrefKinds KNOWN = {{"total-coin", PrefKind::Int}, {"user_name", PrefKind::String}};

int StoredCoins(const PrefMap& values) {
    auto it = values.find("total-coin");
    return it == values.end() ? 0 : std::get<int>(it->second);
}

// Saves a profile whose coins count up from the stored value, telling the pipe after each completed save,
// until it is killed. Never returns.
[[noreturn]] void SaveForever(const fs::path& path, int report) {
    FilePrefsStore store(path, KNOWN);
    int coins = StoredCoins(store.Load());
    if (::write(report, &coins, sizeof coins) != sizeof coins) ::_exit(4);  // started
    for (;;) {
        ++coins;
        if (!store.Write({{"total-coin", coins}, {"user_name", std::string(200, 'n')}})) ::_exit(3);
        if (::write(report, &coins, sizeof coins) != sizeof coins) ::_exit(4);
    }
}

// The last count the child reported before it died (0 when it reported none).
int LastReported(int pipeEnd, int previous) {
    int value = previous, next = 0;
    while (::read(pipeEnd, &next, sizeof next) == sizeof next) value = next;
    return value;
}

// A program killed at any moment of a save leaves a profile that loads as the last completed save or the
// one in flight: never an error, never defaults once a save has completed.
TEST(FilePrefsStoreKillTest, AKillDuringASaveNeverLosesTheProfile) {
    fs::path dir = fs::temp_directory_path() / ("reefblade-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path path = dir / FilePrefsStore::FILE_NAME;
    // Kills land anywhere in the first three saves' time after the saver starts, which this disk sets.
    auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(FilePrefsStore(path, KNOWN).Write({{"total-coin", 0}}));
    auto window =
        3 * std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
    std::mt19937 random(12345);
    int completed = 0;
    constexpr int KILLS = 200;
    for (int kill = 0; kill < KILLS; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(path, fds[1]);
        }
        ::close(fds[1]);
        int started = 0;
        ASSERT_EQ(::read(fds[0], &started, sizeof started), static_cast<ssize_t>(sizeof started));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (window.count() + 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped on its own: " << status;
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        completed = LastReported(fds[0], completed);
        ::close(fds[0]);

        testing::internal::CaptureStderr();
        int loaded = StoredCoins(FilePrefsStore(path, KNOWN).Load());
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(err, "") << "after kill " << kill;
        ASSERT_TRUE(loaded == completed || loaded == completed + 1)
            << "after kill " << kill << ": loaded " << loaded << ", last completed save " << completed;
        completed = loaded;
    }
    EXPECT_GT(completed, KILLS / 4) << "the kills should land amid saves, not before the first";
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        EXPECT_FALSE(entry.path().extension() == ".tmp") << "left behind: " << entry.path();
    fs::remove_all(dir);
}

}  // namespace
