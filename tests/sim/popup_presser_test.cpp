#include "sim/popup_presser.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/player.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "model/main_model.h"
#include "scenes/arena_scene.h"
#include "scenes/menu_scene.h"
#include "sim/autopilot_driver.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "ui/menu/popup_treasure.h"

using namespace engine;
using game::GameController;
using game::MainModel;

namespace {

// The window's demo (`reefblade --autopilot`) on the game's own start-up, without the ad network: it ends a
// match, and must find its own way through the end of it and the lobby into the next one.
class PopupPresserTest : public test::EngineTest {
protected:
    PopupPresserTest() {
        game::AutopilotDriver::StartDemo();
        test::BootToArena(*eng, test::HeadlessStart(8));
        MainModel::hasAds = false;
        Frames(2);
    }
    ~PopupPresserTest() override { MainModel::hasAds = true; }

    bool InArena() {
        return scene().buildIndex() == game::ArenaScene::BUILD_INDEX &&
               !scene().FindObjectsOfType<game::Player>().empty();
    }
    bool ChestShown() {
        auto chests = scene().FindObjectsOfType<game::PopupTreasure>();
        return !chests.empty() && chests.front()->gameObject().activeInHierarchy();
    }
};

// From the end of a match (with the treasure chest first when three keys are held) through the results and
// the lobby into the next match, each booked into the profile.
TEST_F(PopupPresserTest, PlaysThroughTheEndOfAMatchIntoTheNext) {
    const struct {
        const char* name;
        int keys;
    } cases[] = {{"results only", 0}, {"the chest, then the results", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(InArena());
        Frames(120);  // the match is under way
        const int played = MainModel::playTime;
        MainModel::keyTreasure = c.keys;
        GameController::Win();
        bool chest = false, menu = false;
        int frames = 0;
        for (; frames < 60 * 60 && !(menu && InArena()); ++frames) {
            chest = chest || ChestShown();
            menu = menu || scene().buildIndex() == game::MenuScene::BUILD_INDEX;
            Frames(1);
        }
        EXPECT_TRUE(menu && InArena()) << "back through the lobby into the next match";
        EXPECT_EQ(chest, c.keys >= 3);
        EXPECT_EQ(MainModel::playTime, played + 1);
    }
}

}  // namespace
