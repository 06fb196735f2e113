#include "ui/menu/timer_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/main_controller.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "model/offline_time.h"
#include "model/player_pref_controller.h"
#include "support/model_fixture.h"

using namespace engine;
using game::OfflineTime;
using game::PlayerPrefController;

namespace {

constexpr std::int64_t START = 1'800'000'000;

// The recorder on a headless screen whose clock the test sets.
class TimerManagerTest : public test::ModelTest {
protected:
    TimerManagerTest() {
        auto platform = std::make_unique<HeadlessPlatform>();
        platform->SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        Platform::Install(std::move(platform));
    }
    ~TimerManagerTest() override { Platform::Reset(); }

    std::int64_t now = START;
};

// Nothing is written until the offline check starts it; then every frame holds the moment, once a run.
TEST_F(TimerManagerTest, RecordsEveryFrameOnceStarted) {
    game::TimerManager& timer = game::TimerManager::CreateIn(SceneManager::persistentScene());
    EXPECT_EQ(&game::TimerManager::CreateIn(SceneManager::persistentScene()), &timer);
    Frames(2);
    EXPECT_EQ(PlayerPrefController::GetLastOfflineTime(), "");
    game::MainController::StartCheckOffline();
    game::MainController::StartCheckOffline();
    Frames(1);
    EXPECT_TRUE(timer.recording());
    EXPECT_EQ(PlayerPrefController::GetLastOfflineTime(), OfflineTime::Format(START));
    now += 90;
    Frames(1);
    EXPECT_EQ(OfflineTime::PassedSeconds(PlayerPrefController::GetLastOfflineTime(), START + 90), 0);
}

// Going to the background or losing focus writes the moment to the disk at once.
TEST_F(TimerManagerTest, PauseAndFocusLossFlushTheMoment) {
    game::TimerManager::CreateIn(SceneManager::persistentScene());
    game::MainController::StartCheckOffline();
    Frames(1);
    const int before = store->writeCount();
    now += 30;
    eng->ApplicationPause(true);
    EXPECT_EQ(store->writeCount(), before + 1);
    EXPECT_EQ(PlayerPrefController::GetLastOfflineTime(), OfflineTime::Format(START + 30));
    eng->ApplicationFocus(false);
    EXPECT_EQ(store->writeCount(), before + 2);
}

}  // namespace
