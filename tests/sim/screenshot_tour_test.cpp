/*
 * Plays every shot of the screenshot tour without a window and checks that the screen it names is
 * up at the moment of the picture. Play gets a callback in place of a real picture, and the tests
 * use it to note that it ran and what the scene held. Further tests cover a screen that never
 * appears and the names of the picture files.
 */
#include "sim/screenshot_tour.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"

using namespace engine;
using game::ScreenshotTour;

namespace game {
// Test names and messages show a shot by its name.
void PrintTo(const ScreenshotTour::Shot& shot, std::ostream* os) { *os << shot.name; }
}  // namespace game

namespace {

// Each shot played headless as the window plays it, on the game's own start-up.
class ScreenshotTourTest : public test::EngineTest, public testing::WithParamInterface<ScreenshotTour::Shot> {
protected:
    ScreenshotTourTest() { game::GameStart::Boot(start); }

    // Members are initialised before the constructor's body runs, so Boot above already sees these
    // options; the test hands the same ones to Play.
    game::StartOptions start = test::HeadlessStart(3);
};

TEST_P(ScreenshotTourTest, BringsUpTheScreenItIsNamedAfter) {
    const ScreenshotTour::Shot& shot = GetParam();
    bool pictured = false;
    bool shownAtPicture = false;
    ASSERT_TRUE(ScreenshotTour::Play(*eng, start, shot, [&] {
        pictured = true;
        // The search happens inside the callback because the scene may have moved on by the time
        // Play returns. An object counts only if it is active together with its parents.
        SceneManager::GetActiveScene().ForEachObject([&](GameObject& object) {
            if (object.name() == shot.shows && object.activeInHierarchy()) shownAtPicture = true;
        });
    }));
    EXPECT_TRUE(pictured);
    // A shot that names no object has nothing to look for, so being pictured is enough.
    EXPECT_TRUE(shot.shows.empty() || shownAtPicture) << shot.shows << " is up when the picture is taken";
}

INSTANTIATE_TEST_SUITE_P(Shots, ScreenshotTourTest, testing::ValuesIn(ScreenshotTour::Shots()),
                         [](const testing::TestParamInfo<ScreenshotTour::Shot>& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "popup-revive" becomes "popup_revive".
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// A shot that waits for a screen that never comes gives up and says so instead of taking a wrong picture.
using ScreenshotTourFailureTest = test::EngineTest;

TEST_F(ScreenshotTourFailureTest, AScreenThatNeverShowsIsReported) {
    const game::StartOptions start = test::HeadlessStart(3);
    game::GameStart::Boot(start);
    // A copy of a real shot, changed to wait at most 10 frames for an object that does not exist,
    // which keeps the failure quick.
    ScreenshotTour::Shot shot = ScreenshotTour::Shots().front();
    shot.warmUpFrames = 1;
    shot.shows = "NoSuchPopup";
    shot.maxWaitFrames = 10;
    bool pictured = false;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ScreenshotTour::Play(*eng, start, shot, [&] { pictured = true; }));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NoSuchPopup"), std::string::npos);
    EXPECT_FALSE(pictured);
}

TEST(ScreenshotTourNames, EveryPictureHasItsOwnFile) {
    // A set drops duplicates, so its size equals shapes times shots only if no two pairs share a
    // file name.
    std::set<std::string> files;
    for (const auto& shape : ScreenshotTour::Shapes())
        for (const auto& shot : ScreenshotTour::Shots()) files.insert(ScreenshotTour::FileName(shot, shape));
    EXPECT_EQ(files.size(), ScreenshotTour::Shapes().size() * ScreenshotTour::Shots().size());
    EXPECT_EQ(files.count("popup-revive-4x3.png"), 1u);
}

}  // namespace
