#include "sim/tutorial_pilot.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "scenes/arena_scene.h"
#include "scenes/menu_scene.h"
#include "sim/autopilot.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "support/results_exit.h"
#include "support/screen_finger.h"
#include "ui/match/popup_get_boss.h"
#include "ui/match/popup_lose.h"

using namespace engine;
using game::MainModel;

namespace {

class TutorialPilotTest : public test::EngineTest {
protected:
    // Steps until `done` holds, at most `seconds` of game; false when it never did.
    template <class F>
    bool Until(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    int SceneIndex() { return SceneManager::GetActiveScene().buildIndex(); }
};

// A new player's first launch, headless: the loading screen opens the tutorial, the pilot plays it through
// the game's input, the autopilot plays the match that follows, and the results lead home to the menu.
TEST_F(TutorialPilotTest, AFreshProfileGoesFromLoadingThroughTheTutorialAndItsMatchToTheMenu) {
    test::BootToFirstScene(*eng, test::FirstRunStart(11));
    ASSERT_TRUE(Until([this] { return SceneIndex() == game::ArenaScene::BUILD_INDEX; }, 5))
        << "the loading screen opens the tutorial's arena";
    game::TutorialPilot* pilot = game::TutorialPilot::AttachTo(scene());
    ASSERT_NE(pilot, nullptr);
    ASSERT_TRUE(Until([pilot] { return pilot->done(); }, 30)) << "the pilot takes the guide to its end";
    EXPECT_EQ(game::PlayerPrefController::GetTutorialDone(), 1);
    ASSERT_NE(game::Autopilot::AttachToPlayer(scene()), nullptr);
    // The match ends; a boss freed on the way offers itself first, and the player closes the offer.
    test::ScreenFinger finger;
    ASSERT_TRUE(Until(
        [this, &finger] {
            if (test::ShownResults(scene())) return true;
            if (Time::frameCount() % 60 == 0)
                for (game::PopupGetBoss* offer : scene().FindObjectsOfType<game::PopupGetBoss>())
                    if (offer->gameObject().activeInHierarchy() && offer->closeButton)
                        finger.Tap(test::ScreenFinger::Where(*offer->closeButton->GetComponent<Button>()));
            return false;
        },
        120))
        << "the match ends";
    Frames(3 * 60);
    game::PopupLose* results = test::ShownResults(scene());
    if (results->popupGetSkinContainer->transform().localScale().x > 0) {
        ASSERT_TRUE(FocusGroup::NavigateTop(Navigation::Cancel))
            << "the unlock popup backs out to the results";
        Frames(40);
    }
    ASSERT_TRUE(FocusGroup::NavigateTop(Navigation::Cancel)) << "Home";
    ASSERT_TRUE(Until([this] { return SceneIndex() == game::MenuScene::BUILD_INDEX; }, 5));
}

// Only an arena that plays the tutorial takes a pilot.
TEST_F(TutorialPilotTest, AnArenaWithoutTheTutorialTakesNoPilot) {
    test::BootToArena(*eng, test::HeadlessStart(12));
    Frames(2);
    EXPECT_EQ(game::TutorialPilot::AttachTo(scene()), nullptr);
}

}  // namespace
