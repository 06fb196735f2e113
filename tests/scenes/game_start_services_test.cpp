/*
 * Starts the game through GameStart::Boot and checks the services this sets up: single instances
 * of the managers, the event log on disk, remote values that last across launches, and clips made
 * by a worker. Launch replaces the engine and waits for the remote values, while tests that call
 * Boot directly use the engine the fixture already has. The scratch data directory belongs to the
 * fixture, so several launches in one test share the same stored files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/clip_worker.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/storage/data_directory.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "scenes/game_start.h"
#include "scenes/menu_scene.h"
#include "sdk/event_log.h"
#include "sdk/event_log_flusher.h"
#include "sdk/social_sdk.h"
#include "services/social_manager.h"
#include "services/sound_manager.h"
#include "support/engine_fixture.h"
#include "support/event_capture.h"

using game::MainModel;

namespace {

// The managers the start-up path builds, launched as the game launches them, in a scratch data directory.
class GameStartServicesTest : public test::EngineTest {
protected:
    GameStartServicesTest() { sdk::SocialSdk::Reset(); }
    // The body of a destructor runs before the members are destroyed, so the event log is closed
    // while the scratch directory object still exists. The other lines reset state that is global
    // to the process and would carry over into the next test.
    ~GameStartServicesTest() override {
        sdk::EventLog::Shared().Close();
        sdk::SocialSdk::Reset();
        engine::SetDataDirectory("");
        MainModel::showNoInternet = true;
    }

    // Analytics and the remote fetch are on and sound is off; a test changes single fields of the
    // returned copy before it boots.
    game::StartOptions Options() const {
        game::StartOptions start;
        start.dataDir = data.path().string();
        start.seed = 2;
        start.sound = false;
        start.analytics = start.remoteFetch = true;
        return start;
    }

    // A new launch: a fresh engine booted with `start`, stepped until the remote values are in.
    void Launch(const game::StartOptions& start) {
        // The old engine is destroyed before the new one is constructed. Assigning the new engine
        // directly would construct it while the old one was still alive.
        eng.reset();
        eng = std::make_unique<engine::Engine>();
        game::GameStart::Boot(start);
        // Waits at most 2000 passes of at least 5 ms, some 10 seconds, then returns even if
        // nothing was applied, leaving the caller's expectations to fail.
        for (int i = 0; i < 2000 && !(game::RemoteConfig::s_api && game::RemoteConfig::s_api->applied());
             ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Looks in the persistent scene only, so an object living in the loaded scene is not counted.
    template <typename T>
    std::size_t Count() {
        return engine::SceneManager::persistentScene().FindObjectsOfType<T>().size();
    }

    test::ScratchDir data{"start-services"};
};

TEST_F(GameStartServicesTest, EachManagerIsBuiltOnceHoweverOftenTheGameBoots) {
    game::StartOptions start = Options();
    game::GameStart::Boot(start);
    game::GameStart::Boot(start);
    Frames(2);
    EXPECT_EQ(Count<game::SoundManager>(), 1u);
    EXPECT_EQ(Count<game::SocialManager>(), 1u);
    EXPECT_EQ(Count<game::RemoteConfig>(), 1u);
    EXPECT_EQ(Count<sdk::EventLogFlusher>(), 1u);
}

TEST_F(GameStartServicesTest, TheEventsOfARunAreInTheDataDirectoryWhenItEnds) {
    Launch(Options());
    // Destroying the engine stands for leaving the game, and the log is read only after it because
    // the test is about what is on disk at exit.
    eng.reset();  // the game ends
    std::ifstream in(data / sdk::EventLog::FILE_NAME);
    std::string line;
    ASSERT_TRUE(std::getline(in, line)) << "nothing was written at exit";
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    EXPECT_EQ(event.value("sink", ""), "social");
    EXPECT_EQ(event.value("name", ""), "activate_app");
}

TEST_F(GameStartServicesTest, AnOutputPathTakesTheEventsInsteadOfTheDataDirectory) {
    test::ScratchDir elsewhere("start-services-out");
    game::StartOptions start = Options();
    start.analyticsOut = (elsewhere / "events.jsonl").string();
    Launch(start);
    eng.reset();
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "events.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(data / sdk::EventLog::FILE_NAME));
}

TEST_F(GameStartServicesTest, TheOperatorsFileTurnsTheNoticeOffForThisAndLaterLaunches) {
    test::ScratchDir::Write(data / game::RemoteConfig::FILE_NAME, R"({"SHOW_NO_INTERNET": false})");
    Launch(Options());
    EXPECT_FALSE(MainModel::showNoInternet);

    // Set back to true so that the false expected below can come only from the second launch. With
    // the file removed as well, its source has to be what the first launch stored in the shared
    // data directory.
    MainModel::showNoInternet = true;
    std::filesystem::remove(data / game::RemoteConfig::FILE_NAME);
    Launch(Options());
    EXPECT_FALSE(MainModel::showNoInternet) << "the activated value holds without the file";
}

// With sound the boot never makes a clip itself: a worker makes the effects and jingles at once and each
// music loop only when its track is asked for, as the menu does when it opens.
TEST_F(GameStartServicesTest, WithSoundTheClipsAreMadeOffTheMainThreadAndTheMusicOnlyWhenItPlays) {
    using game::GameConstant;
    game::StartOptions start = Options();
    // Without the fetch there is nothing to wait for, so Boot is called directly instead of
    // Launch.
    start.remoteFetch = false;
    start.sound = true;
    game::GameStart::Boot(start);
    game::SoundManager& sound = *game::SoundManager::s_api;
    ASSERT_TRUE(sound.m_clipWorker);
    engine::ClipWorker& worker = *sound.m_clipWorker;
    EXPECT_TRUE(game::SoundManager::GetClip(GameConstant::AUDIO_GODLIKE)) << "voice lines are read at boot";
    for (const std::string& name :
         {GameConstant::AUDIO_MUSIC_MENU, GameConstant::AUDIO_MUSIC_INGAME,
          GameConstant::AUDIO_MUSIC_BONUS_MODE, GameConstant::AUDIO_MUSIC_BACKGROUND}) {
        EXPECT_TRUE(worker.Knows(name)) << name;
        EXPECT_FALSE(worker.Pending(name)) << name << " is not made before its track plays";
    }
    // The worker runs alongside the test, so the jingle may be waiting or already made; either
    // state proves it was requested at boot.
    EXPECT_TRUE(worker.Pending(GameConstant::AUDIO_MUSIC_WIN) ||
                game::SoundManager::GetClip(GameConstant::AUDIO_MUSIC_WIN));
    eng->sceneManager.LoadSceneNow(game::MenuScene::BUILD_INDEX);
    Frames(1);
    EXPECT_TRUE(worker.Pending(GameConstant::AUDIO_MUSIC_MENU) ||
                game::SoundManager::GetClip(GameConstant::AUDIO_MUSIC_MENU))
        << "the menu's track asked for its loop";
    // Opening the menu must request only its own loop, so the in-game music is still not pending.
    EXPECT_FALSE(worker.Pending(GameConstant::AUDIO_MUSIC_INGAME));
    EXPECT_TRUE(sound.m_music) << "the track is there, silent until its clip comes";
}

}  // namespace
