#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/data_directory.h"
#include "engine/storage/file_prefs_store.h"
#include "engine/storage/player_prefs.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "scenes/game_start.h"
#include "support/engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int SAVES = 40;

// One program on the profile: starts on it, says on the pipe whether it saves to the file ('F') or plays
// on a copy in memory after saying so on stderr ('M'; 'X' when it kept quiet), waits for the go, then
// saves coins `base` + 1 .. `base` + SAVES. Never returns.
[[noreturn]] void RunProgram(const fs::path& dir, int base, int report, int go) {
    testing::internal::CaptureStderr();
    SetDataDirectory(dir);
    game::GameStart::LoadProfile({});
    std::string err = testing::internal::GetCapturedStderr();
    bool onFile = dynamic_cast<FilePrefsStore*>(&PlayerPrefs::store()) != nullptr;
    char kind = onFile ? 'F' : err.find("another program") != std::string::npos ? 'M' : 'X';
    if (::write(report, &kind, 1) != 1) ::_exit(4);
    char ready = 0;
    if (::read(go, &ready, 1) != 1) ::_exit(5);
    for (int i = 1; i <= SAVES; ++i) {
        game::MainModel::totalCoin = base + i;
        game::MainModel::SaveAllInfor();
    }
    ::_exit(0);
}

class ProfileLockTest : public test::EngineTest {
protected:
    ~ProfileLockTest() override {
        SetDataDirectory({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir = fs::temp_directory_path() / ("reefblade-lock-" + std::to_string(::getpid()));
};

// Two programs on one data directory at once: the first to start saves, the other plays on a copy and
// saves nothing, so the profile and its backup hold only the first one's saves and both load cleanly.
TEST_F(ProfileLockTest, TheSecondProgramOnAProfilePlaysOnACopyAndNeverTearsTheSaves) {
    fs::remove_all(dir);
    int report[2], go[2];
    ASSERT_EQ(::pipe(report), 0);
    ASSERT_EQ(::pipe(go), 0);
    const int bases[2] = {1000, 2000};
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) RunProgram(dir, bases[c], report[1], go[0]);
    }
    char kinds[2] = {0, 0};
    ASSERT_EQ(::read(report[0], &kinds[0], 1), 1);
    ASSERT_EQ(::read(report[0], &kinds[1], 1), 1);
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    for (int fd : {report[0], report[1], go[0], go[1]}) ::close(fd);
    std::string both(kinds, 2);
    ASSERT_TRUE(both == "FM" || both == "MF") << both << ": one saves, the other says so and plays on a copy";

    // Whichever of the two saved, its last save is the profile and the one before it the backup.
    const PrefKinds known = game::PlayerPrefController::KnownKeys();
    testing::internal::CaptureStderr();
    PrefMap main = FilePrefsStore(dir / FilePrefsStore::FILE_NAME, known).Load();
    PrefMap backup = FilePrefsStore(dir / "prefs.json.bak", known).Load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    int saver = main.contains("total-coin") && std::get<int>(main["total-coin"]) > 2000 ? 2000 : 1000;
    EXPECT_EQ(std::get<int>(main["total-coin"]), saver + SAVES);
    EXPECT_EQ(std::get<int>(backup["total-coin"]), saver + SAVES - 1);
}

}  // namespace
