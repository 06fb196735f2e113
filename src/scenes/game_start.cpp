#include "scenes/game_start.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

#include "art/art_library.h"
#include "art/sound/sound_library.h"
#include "core/ad_rewards.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/clip_worker.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/data_directory_lock.h"
#include "engine/storage/file_prefs_store.h"
#include "engine/storage/memory_prefs_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/random.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "model/remote_config.h"
#include "scenes/arena_scene.h"
#include "scenes/arena_values.h"
#include "scenes/bonus_race_scene.h"
#include "scenes/bonus_race_values.h"
#include "scenes/loading_scene_builder.h"
#include "scenes/loading_values.h"
#include "scenes/menu_scene.h"
#include "sdk/ad_network.h"
#include "sdk/ad_settings.h"
#include "sdk/event_log.h"
#include "sdk/event_log_flusher.h"
#include "services/ads_manager.h"
#include "services/social_manager.h"
#include "services/sound_manager.h"
#include "ui/menu/timer_manager.h"

namespace game {

using namespace engine;

const int GameStart::FIRST_SCENE = LoadingSceneBuilder::BUILD_INDEX;

namespace {

// The art and the voice lines are process-wide and never change, so every engine of a process shares them.
void RegisterArtAndVoices(bool sound) {
    static bool art = false, voices = false;
    if (!art) ArtLibrary::RegisterAll();
    art = true;
    if (sound && !voices) SoundLibrary::LoadVoices();
    voices = voices || sound;
}

// The effects and music are synthesised on a worker thread that hands them to the sound manager as they
// are done, so no frame waits for them.
std::shared_ptr<ClipWorker> StartSynthesis() {
    auto worker = std::make_shared<ClipWorker>();
    SoundLibrary::DefineOn(*worker);
    return worker;
}

void CreateSoundManager(Scene& persistent, bool sound) {
    if (SoundManager::s_api) return;
    if (sound)
        SoundManager::CreateIn(persistent, AudioClips::All(), StartSynthesis());
    else
        SoundManager::CreateIn(persistent, {});
}

// A run that counts the tutorial as done stores so in its profile and in the model, so that the arena's
// guide (which reads the stored flag) agrees with the model and every match is a plain one.
void CountTutorialDone(const StartOptions& options) {
    if (!options.tutorialDone) return;
    PlayerPrefController::SetTutorialDone();
    MainModel::tutorialDone = MainModel::firstMove = MainModel::firstSlide = true;
}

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

// The ad account lives beside the profile; a profile kept in memory gets an account kept in memory.
void StartAds(const StartOptions& options) {
    sdk::AdSettings settings =
        options.memoryProfile
            ? sdk::AdSettings::NewAccount(options.seed)
            : sdk::AdSettings::Load(DataDirectory() / sdk::AdSettings::FILE_NAME, options.seed);
    AdRewards::Wire(AdsManager::CreateIn(sdk::AdNetwork::Create(std::move(settings), options.seed)));
}

void OpenEventLog(const StartOptions& options) {
    sdk::EventLog& log = sdk::EventLog::Shared();
    if (!options.analyticsOut.empty())
        log.Open(options.analyticsOut);
    else if (options.analytics)
        log.Open(DataDirectory() / sdk::EventLog::FILE_NAME);
    else
        log.Close();
}

// Each manager is built once per engine; a later Boot finds the ones already there.
void CreateManagers(const StartOptions& options) {
    Scene& persistent = SceneManager::persistentScene();
    CreateSoundManager(persistent, options.sound);
    SocialManager::CreateIn(persistent);
    TimerManager::CreateIn(persistent);
    if (persistent.FindObjectsOfType<sdk::EventLogFlusher>().empty())
        persistent.CreateGameObject("EventLogFlusher").AddComponent<sdk::EventLogFlusher>();
    if (!options.remoteFetch) return;
    std::string activeFile =
        options.memoryProfile ? std::string() : (DataDirectory() / RemoteConfig::ACTIVE_FILE_NAME).string();
    RemoteConfig::CreateIn(persistent, options.remoteConfig, activeFile);
}

}  // namespace

void GameStart::LoadProfile(const StartOptions& options) {
    InstallProfileStore(options);
    MainModel::LoadUserInfor();
    CountTutorialDone(options);
}

void GameStart::Boot(const StartOptions& options) {
    if (!options.dataDir.empty()) SetDataDirectory(options.dataDir);
    if (!options.contentDir.empty()) Resources::SetContentDirectory(options.contentDir);
    Random::InitState(options.seed ? options.seed : static_cast<std::uint64_t>(std::time(nullptr)));
    InstallProfileStore(options);
    RegisterArtAndVoices(options.sound);
    MainModel::LoadConfig(Resources::LoadText("Fake_Name").value_or("{}"));
    CountTutorialDone(options);
    OpenEventLog(options);
    Platform::SetOffline(options.offline);
    CreateManagers(options);
    if (options.ads) StartAds(options);
    ArenaValues arena = ArenaValues::Load();
    if (options.bots) arena.match.fakePlayerAmount = *options.bots;
    ArenaScene::Register(std::move(arena));
    LoadingSceneBuilder::Register(LoadingValues::Load());
    MenuScene::Register();
    BonusRaceScene::Register(BonusRaceValues::Load());
}

}  // namespace game
