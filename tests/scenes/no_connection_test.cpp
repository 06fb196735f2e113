/*
 * Runs the arena on the headless platform and switches its reported network to see when the match
 * freezes. Three things are watched together: the session clock, the global time scale and the
 * notice on the HUD. Each test calls Boot itself rather than leaving it to the constructor, so it
 * can set MainModel::showNoInternet first.
 */
#include <gtest/gtest.h>

#include "core/gameplay_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/time/time.h"
#include "model/main_model.h"
#include "scenes/game_start.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "ui/match/ingame_canvas.h"

using namespace engine;
using game::MainModel;

namespace {

// The arena as the game boots it, on a device whose network comes and goes.
class NoConnectionTest : public test::EngineTest {
protected:
    void Boot(bool offline) {
        game::StartOptions start = test::HeadlessStart(3);
        start.offline = offline;
        test::BootToArena(*eng, start);
        Frames(2);
    }
    // The platform backend and the notice switch are global, so both are restored for the tests
    // that follow.
    ~NoConnectionTest() override {
        Platform::Reset();
        MainModel::showNoInternet = true;
    }

    // The cast to a reference throws std::bad_cast if the backend is not the headless one, so a
    // wrong setup stops the test here.
    void SetNetwork(NetworkReachability reachability) {
        dynamic_cast<HeadlessPlatform&>(Platform::backend()).SetReachability(reachability);
    }
    // The clock counts down, which is why a running match is checked with EXPECT_LT. A
    // GameplayManager must exist, as front() on an empty list is undefined.
    int Clock() { return scene().FindObjectsOfType<game::GameplayManager>().front()->sessionTime; }
    bool NoticeShown() {
        game::IngameCanvas* hud = scene().FindObjectsOfType<game::IngameCanvas>().front();
        return hud->noInternetNotice && hud->noInternetNotice->activeSelf();
    }
};

TEST_F(NoConnectionTest, TheMatchStandsStillWhileOfflineAndRunsAgainWhenTheNetworkReturns) {
    Boot(false);
    EXPECT_FALSE(NoticeShown());
    SetNetwork(NetworkReachability::NotReachable);
    Frames(1);
    // Read after one offline frame, when the freeze has taken hold; the next 180 frames, three
    // seconds, must not change it.
    int clock = Clock();
    Frames(180);
    EXPECT_EQ(Clock(), clock) << "the match clock ran while offline";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(NoticeShown());

    SetNetwork(NetworkReachability::ReachableViaCarrierDataNetwork);
    Frames(180);
    EXPECT_LT(Clock(), clock);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(NoConnectionTest, TheOfflineSwitchHidesEveryNetwork) {
    Boot(true);
    EXPECT_EQ(Platform::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(NoConnectionTest, WithTheNoticeSwitchedOffTheMatchPlaysOffline) {
    MainModel::showNoInternet = false;
    Boot(true);
    int clock = Clock();
    Frames(180);
    EXPECT_LT(Clock(), clock);
    EXPECT_FALSE(NoticeShown());
}

// The fetched configuration may switch the notice off while it shows: the match goes on at once.
TEST_F(NoConnectionTest, SwitchingTheNoticeOffReleasesAFrozenMatch) {
    Boot(true);
    ASSERT_TRUE(NoticeShown());
    MainModel::showNoInternet = false;
    int clock = Clock();
    Frames(180);
    EXPECT_LT(Clock(), clock);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(NoticeShown());
}

// The death slow motion ends on real time; coming back online must give the match its current speed.
TEST_F(NoConnectionTest, TheMatchComesBackAtTheSpeedItShouldHaveNow) {
    Boot(false);
    SetNetwork(NetworkReachability::NotReachable);
    Frames(1);
    // Three speeds are in play: the 0 of the freeze, this 1, and the 0.1 stored for the match. One
    // more offline frame must force 0 again, and the first frame back online must pick 0.1, not
    // the 1 written here.
    Time::SetTimeScale(1);  // what the slow motion's end does meanwhile
    MainModel::match.currentTimeScale = 0.1f;
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the freeze holds whatever else sets the speed";
    SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
}

}  // namespace
