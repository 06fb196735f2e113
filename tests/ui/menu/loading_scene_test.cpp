/*
 * Steps the start-up scene frame by frame and checks that its percentage text climbs until another
 * scene replaces it: build index 1, or 3 while the static tutorialDone flag is false. The fixture
 * boots the game before a test loads the first scene.
 */
#include "ui/menu/loading_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/scene.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"

using namespace engine;
using game::LoadingScene;

namespace {

class LoadingSceneTest : public test::EngineTest {
protected:
    LoadingSceneTest() { game::GameStart::Boot(test::HeadlessStart(3)); }
    // The flag is static, so the false set by the arena test would otherwise leak into later tests
    // in this process.
    ~LoadingSceneTest() override { game::MainModel::tutorialDone = true; }

    void Open() { eng->sceneManager.LoadSceneNow(game::GameStart::FIRST_SCENE); }
    // Null once the scene holds no LoadingScene, so callers check buildIndex before reading the
    // text.
    LoadingScene* Loading() {
        auto found = scene().FindObjectsOfType<LoadingScene>();
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(LoadingSceneTest, PercentIsWholeAndNeverPastAHundred) {
    struct Case {
        float value;
        int percent;
    };
    // Fractions are cut, not rounded: 0.999 gives 99. Values outside 0 to 1 are clamped.
    const std::vector<Case> cases{{0, 0},   {0.004f, 0}, {0.5f, 50}, {0.999f, 99},
                                  {1, 100}, {1.2f, 100}, {-0.3f, 0}};
    for (const Case& c : cases) EXPECT_EQ(LoadingScene::Percent(c.value), c.percent) << c.value;
}

// The count runs from 0% to 100% without passing it, and the menu opens at the latest three seconds in.
TEST_F(LoadingSceneTest, CountsToAHundredThenOpensTheMenu) {
    Open();
    Frames(1);
    ASSERT_EQ(scene().buildIndex(), 0);
    EXPECT_LE(std::stoi(Loading()->myProcessText->text), 2) << "the count starts from nothing";
    EXPECT_EQ(Platform::sleepTimeout(), Platform::NEVER_SLEEP) << "the screen stays awake";
    EXPECT_EQ(Platform::targetFrameRate(), Platform::refreshRate());
    int last = -1;
    // At most 181 passes, which with the frame already run makes 182.
    for (int frame = 1; frame < 3 * 60 + 2 && scene().buildIndex() == 0; ++frame) {
        const std::string& text = Loading()->myProcessText->text;
        ASSERT_EQ(text.back(), '%');
        const int percent = std::stoi(text);
        EXPECT_GE(percent, last) << "the count only goes up";
        EXPECT_LE(percent, 100);
        last = percent;
        Frames(1);
    }
    EXPECT_EQ(scene().buildIndex(), 1) << "the menu, within three seconds";
    // The scene may change before a frame showing 100% is read, so 95 is enough.
    EXPECT_GE(last, 95);
}

// While the tutorial is not done, the start-up goes to the arena, where the tutorial runs.
TEST_F(LoadingSceneTest, AFirstTutorialOpensTheArena) {
    game::MainModel::tutorialDone = false;
    Open();
    Frames(3 * 60 + 2);
    EXPECT_EQ(scene().buildIndex(), 3);
}

}  // namespace
