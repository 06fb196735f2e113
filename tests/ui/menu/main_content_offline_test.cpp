#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "model/main_model.h"
#include "model/offline_time.h"
#include "model/player_pref_controller.h"
#include "support/model_fixture.h"
#include "ui/menu/main_content.h"
#include "ui/menu/timer_manager.h"

using namespace engine;
using game::MainModel;
using game::OfflineTime;
using game::PopupType;

namespace {

constexpr std::int64_t NOW = 1'800'000'000;

// The menu's first entry of a launch, with the last moment the app ran stored as a case gives it.
class OfflineCheckTest : public test::ModelTest {
protected:
    OfflineCheckTest() {
        auto platform = std::make_unique<HeadlessPlatform>();
        platform->SetClock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(NOW)); });
        Platform::Install(std::move(platform));
        subscriptions.Add(game::MainController::openPopupEvent, [this](PopupType t, const std::any&, bool) {
            if (t == PopupType::OfflineReward) ++opened;
        });
        timer = &game::TimerManager::CreateIn(SceneManager::persistentScene());
    }
    ~OfflineCheckTest() override { Platform::Reset(); }

    void EnterMenu() {
        scene().CreateGameObject("MainContent").AddComponent<game::MainContent>();
        Frames(40);
    }

    Subscriptions subscriptions;
    game::TimerManager* timer = nullptr;
    int opened = 0;
};

struct AwayCase {
    std::string stored;
    int coins;  // 0: no popup
};

// Away long enough pays a coin a minute beyond the first hour, half a second after the menu opens; nothing
// stored, a damaged moment or one in the future pays nothing. The recorder starts either way.
TEST_F(OfflineCheckTest, TheFirstMenuOfALaunchPaysForTheTimeAway) {
    const std::vector<AwayCase> cases{{OfflineTime::Format(NOW - 2 * 3600), 60},
                                      {OfflineTime::Format(NOW - 3661), 1},
                                      {OfflineTime::Format(NOW - 3600), 0},
                                      {"", 0},
                                      {"12/25/2026 10:00", 0},
                                      {OfflineTime::Format(NOW + 600), 0}};
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.stored);
        opened = 0;
        MainModel::coinOffline = 0;
        MainModel::justOpenApp = true;
        game::PlayerPrefController::SetLastOfflineTime(c.stored);
        EnterMenu();
        EXPECT_EQ(opened, c.coins > 0 ? 1 : 0);
        EXPECT_EQ(MainModel::coinOffline, c.coins);
        EXPECT_TRUE(timer->recording());
        EXPECT_EQ(game::PlayerPrefController::GetLastOfflineTime(), OfflineTime::Format(NOW));
    }
}

// Later menus of the same launch check nothing.
TEST_F(OfflineCheckTest, OnlyTheFirstMenuOfALaunchChecks) {
    MainModel::justOpenApp = true;
    game::PlayerPrefController::SetLastOfflineTime(OfflineTime::Format(NOW - 5 * 3600));
    EnterMenu();
    EXPECT_EQ(opened, 1);
    game::PlayerPrefController::SetLastOfflineTime(OfflineTime::Format(NOW - 5 * 3600));
    EnterMenu();
    EXPECT_EQ(opened, 1);
}

}  // namespace
