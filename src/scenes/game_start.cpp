#include "scenes/game_start.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

#include "art/art_library.h"
#include "art/sound/sound_library.h"
#include "engine/audio/audio_clips.h"
#include "engine/object/scene_manager.h"
#include "engine/resources/resources.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/data_directory_lock.h"
#include "engine/storage/file_prefs_store.h"
#include "engine/storage/memory_prefs_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/random.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "scenes/arena_scene.h"
#include "scenes/arena_values.h"
#include "services/sound_manager.h"

namespace game {

using namespace engine;

const int GameStart::FIRST_SCENE = ArenaScene::BUILD_INDEX;

namespace {

// The art and the clips are process-wide and never change, so every engine of a process shares them.
void RegisterArtAndSound(bool sound) {
    static bool art = false, clips = false;
    if (!art) ArtLibrary::RegisterAll();
    art = true;
    if (sound && !clips) SoundLibrary::RegisterAll();
    clips = clips || sound;
}

// The tutorial match is not built yet: every run counts it as done (not saved), so play starts at once.
void CountTutorialDone() { MainModel::tutorialDone = MainModel::firstMove = MainModel::firstSlide = true; }

// The lock on the data directory in use, taken at the first start-up on it and held until the program
// ends (or starts again on another directory).
std::unique_ptr<DataDirectoryLock>& ProfileLock() {
    static std::unique_ptr<DataDirectoryLock> lock;
    return lock;
}

// True when this program may save in `dir`. A second program on the same profile plays on a copy of it
// in memory and saves nothing, so neither tears the other's saves; it says so once.
bool MaySaveIn(const std::filesystem::path& dir) {
    std::unique_ptr<DataDirectoryLock>& lock = ProfileLock();
    if (lock && lock->directory() == dir) return lock->state() != DataDirectoryLock::State::Busy;
    lock.reset();
    lock = std::make_unique<DataDirectoryLock>(dir);
    if (lock->state() != DataDirectoryLock::State::Busy) return true;
    std::fprintf(stderr,
                 "settings: another program is using the profile in %s; this one plays on a copy in memory "
                 "and saves nothing\n",
                 dir.c_str());
    return false;
}

void InstallProfileStore(const StartOptions& options) {
    if (options.memoryProfile) {
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
        return;
    }
    std::filesystem::path dir = DataDirectory();
    auto file =
        std::make_unique<FilePrefsStore>(dir / FilePrefsStore::FILE_NAME, PlayerPrefController::KnownKeys());
    if (MaySaveIn(dir))
        PlayerPrefs::Install(std::move(file));
    else
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>(file->Load()));
}

}  // namespace

void GameStart::LoadProfile(const StartOptions& options) {
    InstallProfileStore(options);
    MainModel::LoadUserInfor();
    CountTutorialDone();
}

void GameStart::Boot(const StartOptions& options) {
    if (!options.dataDir.empty()) SetDataDirectory(options.dataDir);
    if (!options.contentDir.empty()) Resources::SetContentDirectory(options.contentDir);
    Random::InitState(options.seed ? options.seed : static_cast<std::uint64_t>(std::time(nullptr)));
    InstallProfileStore(options);
    RegisterArtAndSound(options.sound);
    MainModel::LoadConfig(Resources::LoadText("Fake_Name").value_or("{}"));
    CountTutorialDone();
    SoundManager::CreateIn(SceneManager::persistentScene(),
                           options.sound ? AudioClips::All() : std::vector<AudioClipPtr>{});
    ArenaValues arena = ArenaValues::Load();
    if (options.bots) arena.match.fakePlayerAmount = *options.bots;
    ArenaScene::Register(std::move(arena));
}

}  // namespace game
