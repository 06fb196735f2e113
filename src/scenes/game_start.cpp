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

void InstallProfileStore(const StartOptions& options) {
    if (options.memoryProfile)
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
    else
        PlayerPrefs::Install(std::make_unique<FilePrefsStore>(DataDirectory() / FilePrefsStore::FILE_NAME,
                                                              PlayerPrefController::KnownKeys()));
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
