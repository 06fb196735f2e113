#include "modes/tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/gameplay_manager.h"
#include "core/input_controller.h"
#include "core/player.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "scenes/arena_scene.h"
#include "scenes/game_start.h"
#include "scenes/skeleton_picture_box.h"
#include "support/canvas_rects.h"
#include "support/engine_fixture.h"
#include "support/event_capture.h"
#include "support/game_boot.h"
#include "support/screen_finger.h"
#include "support/screen_shape.h"
#include "ui/match/ingame_canvas.h"
#include "ui/match/rank_display.h"
#include "ui/match/rank_display_manager.h"

using namespace engine;
using game::GameConstant;
using game::MainModel;
using game::Tutorial;

namespace {

// An arena on a profile that has never played the tutorial, played with a finger on the screen.
class TutorialTest : public test::EngineTest {
protected:
    // Boots and opens the arena, the controls swapped or not.
    void Open(const game::StartOptions& start, bool swapped = false) {
        steps.Clear();
        game::GameStart::Boot(start);
        MainModel::swapController = swapped;
        eng->sceneManager.LoadSceneNow(game::ArenaScene::BUILD_INDEX);
        steps.Add(game::GameController::tutorialStepCompleteEvent,
                  [this](int step) { raised.push_back(step); });
        Frames(2);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    template <class T>
    T* Find() {
        auto found = scene().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    Tutorial* Guide() { return Find<Tutorial>(); }
    Vector2 Middle() const {
        return {static_cast<float>(Platform::screenWidth()) / 2,
                static_cast<float>(Platform::screenHeight()) / 2};
    }
    Vector2 StickAt() { return test::ScreenFinger::Where(*Find<Joystick>()); }
    Vector2 BoostAt() {
        return test::ScreenFinger::Where(
            *Find<game::InputController>()->slideButton->gameObject().GetComponent<PressButton>());
    }
    bool PlayerShown() { return Find<game::Player>()->gameObject().activeInHierarchy(); }
    std::string Speech() { return Guide()->tutorialText->text; }

    void Touch() { finger.Tap(Middle()); }
    // Drags the stick to the right for a few frames and lets go.
    void DragStick() {
        finger.Down(StickAt());
        finger.Move(StickAt() + Vector2{80, 0});
        Frames(3);
        finger.Lift();
        Frames(1);
    }
    void PressBoost() {
        finger.Down(BoostAt());
        Frames(2);
        finger.Lift();
        Frames(1);
    }
    // Steering with the keys, which reach the stick through the event system.
    void SteerByKeys() {
        finger.events.SetStickInput({1, 0});
        Frames(3);
        finger.events.SetStickInput({0, 0});
        Frames(1);
    }

    // The guide waiting for the first touch (0), the first move (1) or the first boost (2).
    void ReachWait(int wait) {
        if (wait >= 1) {
            Touch();
            Seconds(1.2f);
        }
        if (wait >= 2) {
            DragStick();
            Seconds(3.1f);
        }
    }

    test::ScreenFinger finger;
    Subscriptions steps;
    std::vector<int> raised;
};

// The whole guide as a new player meets it: each wait holds until the input it asks for, each timed step
// follows on time, and the match proper starts after the last.
TEST_F(TutorialTest, TheStepsFollowThePlayersTouchStickAndBoost) {
    Open(test::FirstRunStart(3));
    ASSERT_NE(Guide(), nullptr);
    EXPECT_EQ(Speech(), GameConstant::TUTORIAL_INTRO);
    EXPECT_TRUE(MainModel::match.isPaused);
    EXPECT_FALSE(PlayerShown()) << "the player's fish waits for the intro to end";
    Seconds(5);
    EXPECT_TRUE(raised.empty()) << "the intro waits for a touch";

    Touch();
    Seconds(0.9f);
    EXPECT_TRUE(raised.empty()) << "the intro fades out for a second first";
    Seconds(0.2f);
    ASSERT_EQ(raised, std::vector<int>{0});
    EXPECT_TRUE(PlayerShown());
    EXPECT_FALSE(MainModel::match.isPaused);
    EXPECT_EQ(Speech(), GameConstant::TUTORIAL_MOVE);
    EXPECT_TRUE(Guide()->moveButtonEff->activeSelf());
    Seconds(4);
    EXPECT_EQ(raised.size(), 1u) << "it waits for the stick";

    DragStick();
    ASSERT_EQ(raised, (std::vector<int>{0, 1}));
    EXPECT_TRUE(MainModel::firstMove);
    EXPECT_FALSE(Guide()->moveButtonEff->activeSelf());
    Seconds(2.8f);
    EXPECT_EQ(raised.size(), 2u);
    Seconds(0.3f);
    ASSERT_EQ(raised, (std::vector<int>{0, 1, 2})) << "three seconds after the move";
    EXPECT_TRUE(MainModel::match.isPaused) << "the fish holds still while the boost is taught";
    EXPECT_EQ(Speech(), GameConstant::TUTORIAL_SPEED_UP);
    EXPECT_TRUE(Guide()->slideButtonEff->activeSelf());
    Seconds(4);
    EXPECT_EQ(raised.size(), 3u) << "it waits for the speed button";

    PressBoost();
    ASSERT_EQ(raised, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(MainModel::match.isPaused);
    EXPECT_FALSE(Guide()->slideButtonEff->activeSelf());
    Seconds(3.1f);
    ASSERT_EQ(raised, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Speech(), GameConstant::TUTORIAL_LETS_GO);
    Seconds(1);
    ASSERT_EQ(raised, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(MainModel::tutorialDone) << "not before the guide has gone";
    Seconds(1.1f);
    ASSERT_EQ(raised, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(Guide()->gameObject().activeSelf());
    EXPECT_EQ(game::PlayerPrefController::GetTutorialDone(), 1);
    const engine::PrefMap stored = engine::PlayerPrefs::store().Load();
    const auto done = stored.find(game::GameConstant::PLAYER_PREF_TUTORIAL_DONE);
    ASSERT_NE(done, stored.end()) << "the finished tutorial is written to the profile at once";
    EXPECT_EQ(done->second, engine::PrefValue(1));
    const int clock = Find<game::GameplayManager>()->sessionTime;
    Seconds(2);
    EXPECT_LT(Find<game::GameplayManager>()->sessionTime, clock) << "the match's clock runs";
}

// What each input does at each of the guide's waits: only the input the guide asks for moves it on.
TEST_F(TutorialTest, EachWaitTakesOnlyTheInputItAsksFor) {
    enum class Input { Touch, TapOnStick, DragStick, SteerByKeys, PressBoost };
    struct Case {
        int wait;
        Input input;
        std::vector<int> newSteps;  // raised within the frames after the input
    };
    // clang-format off
    const std::vector<Case> cases{
        {0, Input::SteerByKeys, {}},   // the fish is not out yet
        {0, Input::TapOnStick,  {}},   // the touch area covers the stick: a touch, whose fade runs a second
        {1, Input::PressBoost,  {}},   // locked until the guide teaches it
        {1, Input::Touch,       {}},
        {1, Input::SteerByKeys, {1}},
        {1, Input::DragStick,   {1}},
        {2, Input::DragStick,   {}},
        {2, Input::Touch,       {}},
        {2, Input::PressBoost,  {3}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Open(test::FirstRunStart(4));
        ReachWait(c.wait);
        raised.clear();
        switch (c.input) {
            case Input::Touch:
                Touch();
                break;
            case Input::TapOnStick:
                finger.Tap(StickAt());
                break;
            case Input::DragStick:
                DragStick();
                break;
            case Input::SteerByKeys:
                SteerByKeys();
                break;
            case Input::PressBoost:
                PressBoost();
                break;
        }
        Frames(5);
        EXPECT_EQ(raised, c.newSteps) << "wait " << c.wait << ", input " << static_cast<int>(c.input);
    }
}

// A touch on the intro ends it (after its fade) however often the first-touch event comes.
TEST_F(TutorialTest, TheIntroEndsOnceForManyTouches) {
    Open(test::FirstRunStart(5));
    game::GameController::TutorialFirstTouch();
    game::GameController::TutorialFirstTouch();
    Seconds(1.1f);
    game::GameController::TutorialFirstTouch();
    Seconds(1.1f);
    EXPECT_EQ(raised, std::vector<int>{0});
}

// The guide stands across the screen from the control it teaches, mirrored for the other one, follows the
// controls when the player has swapped them, and her speech never reads mirrored.
TEST_F(TutorialTest, TheGuideStandsAcrossFromTheControlItTeaches) {
    for (bool swapped : {false, true}) {
        Open(test::FirstRunStart(6), swapped);
        Tutorial& guide = *Guide();
        const Transform& mermaid = guide.skeletons[0]->transform();
        guide.OnStepComplete(Tutorial::STEP_INTRO_OVER);
        const float teachingStickX = mermaid.position().x;
        const float facing = mermaid.localScale().x;
        const float boxFacing = guide.textBox->transform().localScale().x;
        EXPECT_GT(guide.tutorialText->transform().lossyScale().x, 0);
        guide.OnStepComplete(Tutorial::STEP_TEACH_BOOST);
        const float teachingBoostX = mermaid.position().x;
        EXPECT_FLOAT_EQ(mermaid.localScale().x, -facing) << "mirrored";
        EXPECT_FLOAT_EQ(guide.textBox->transform().localScale().x, -boxFacing) << "the box mirrored too";
        EXPECT_GT(guide.tutorialText->transform().lossyScale().x, 0);
        const float middle = (teachingStickX + teachingBoostX) / 2;
        const float stickX = Find<game::InputController>()->joystick->position().x;
        EXPECT_NE(teachingStickX < middle, stickX < middle)
            << "swapped " << swapped << ": across from the stick";
    }
    MainModel::swapController = false;
}

// A profile that has finished the tutorial gets a plain match: the guide removes itself before any step.
TEST_F(TutorialTest, AFinishedTutorialLeavesAPlainMatch) {
    Open(test::HeadlessStart(7));
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_TRUE(PlayerShown());
    EXPECT_FALSE(MainModel::match.isPaused);
    Seconds(2);
    EXPECT_TRUE(raised.empty());
}

// Once the last step has stored the tutorial as done, the model agrees: the next arena is a plain match with
// the player's fish out, not a hidden fish waiting for a guide that has removed itself.
TEST_F(TutorialTest, TheNextArenaAfterTheTutorialIsAPlainMatch) {
    Open(test::FirstRunStart(8));
    ReachWait(2);
    PressBoost();
    Seconds(5.5f);
    ASSERT_EQ(raised.back(), Tutorial::STEP_OVER);
    EXPECT_TRUE(MainModel::tutorialDone);
    eng->sceneManager.LoadSceneNow(game::ArenaScene::BUILD_INDEX);
    Frames(2);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_TRUE(PlayerShown());
    EXPECT_TRUE(Find<game::InputController>() != nullptr);
    const int clock = Find<game::GameplayManager>()->sessionTime;
    Seconds(2);
    EXPECT_LT(Find<game::GameplayManager>()->sessionTime, clock);
}

// The match after the guide ranks its fish live like any other: once they are in and scoring, the player's
// fish, far ahead, heads the board (and its best rank reaches the results).
TEST_F(TutorialTest, TheBoardRanksTheMatchAfterTheTutorial) {
    Open(test::FirstRunStart(10));
    ReachWait(2);
    PressBoost();
    Seconds(5.5f);
    ASSERT_EQ(raised.back(), Tutorial::STEP_OVER);
    Seconds(3);  // the fish are in
    // The player's fish scores, as a kill scores.
    game::Fish& fish = *Find<game::Player>()->GetComponent<game::Fish>();
    fish.myPoint = 5000;
    game::GameController::UpdatePoint(fish.GetName(), fish.myPoint);
    const game::RankDisplayManager& board = *Find<game::RankDisplayManager>();
    const std::string& name = fish.GetName();
    EXPECT_EQ(board.rankDisplays[0]->nameText->text, name);
    game::GameController::UpdateHighestRank();
    EXPECT_EQ(MainModel::match.highestRank, 1);
}

// "WIN_TUTORIAL" goes out when the tutorial's match ends with the player alive, and only then.
TEST_F(TutorialTest, WinningTheTutorialsMatchIsReported) {
    for (bool tutorial : {true, false}) {
        test::EventCapture capture;
        game::StartOptions start = tutorial ? test::FirstRunStart(9) : test::HeadlessStart(9);
        start.analyticsOut = capture.file().string();
        Open(start);
        if (tutorial) {
            ReachWait(2);
            PressBoost();
            Seconds(5.5f);
        }
        bool won = false;
        Subscriptions end;
        end.Add(game::GameController::winEvent, [&won] { won = true; });
        // A short match, to its end with the player alive.
        Find<game::GameplayManager>()->sessionTime = 2;
        Seconds(3);
        ASSERT_TRUE(won) << "tutorial " << tutorial;
        int reported = 0;
        for (const auto& event : capture.Events())
            if (event.value("name", "") == "WIN_TUTORIAL" && event.value("sink", "") == "analytics")
                ++reported;
        EXPECT_EQ(reported, tutorial ? 1 : 0) << "tutorial " << tutorial;
    }
}

// The tutorial on a screen of the given shape (screen pixels), to see where the guide stands.
class TutorialLayoutTest : public TutorialTest, public testing::WithParamInterface<Vector2> {
protected:
    test::ScreenShape screen{GetParam()};

    // Screen pixels of what the player's fish draws: its body and its sword.
    Rect FishOnScreen() {
        Rect all;
        bool any = false;
        for (SkeletonAnimation* part :
             Find<game::Player>()->gameObject().GetComponentsInChildren<SkeletonAnimation>()) {
            Skeleton* skeleton = part->skeleton();
            const Aabb box = skeleton ? game::SkeletonPictureBox::Of(*skeleton) : Aabb{};
            if (!box.valid()) continue;
            const Rect world = test::Carried(part->transform().localToWorldMatrix(), box.min, box.max);
            const Rect screen = test::ScreenRect(*Camera::main(), world);
            all = any ? test::Union(all, screen) : screen;
            any = true;
        }
        return all;
    }
    // Screen pixels of the guide herself.
    Rect MermaidOnScreen() {
        SkeletonGraphic& mermaid = *Guide()->skeletons[0];
        const Aabb box = game::SkeletonPictureBox::Of(*mermaid.skeleton());
        return test::OnScreen(mermaid, test::CanvasRect(mermaid, box.min, box.max));
    }
    // The guide and her speech keep clear of the player's fish, of the control she points at (with its glow)
    // and of the HUD showing meanwhile, and stay on the screen.
    void ExpectClearOf(const Component& control, const GameObject& glow, const char* step) {
        SCOPED_TRACE(step);
        const Rect screen{0, 0, GetParam().x, GetParam().y};
        const Rect fish = FishOnScreen();
        ASSERT_GT(fish.width, 0) << "the fish shows";
        const Rect controlRect =
            test::Union(test::ScreenRect(control), test::ScreenRect(*glow.GetComponent<Image>()));
        std::vector<Rect> hud;  // what the match's top row shows meanwhile (the kill counter, the mana bar)
        for (const Ref<GameObject>& top : Find<game::IngameCanvas>()->topDisplayObjects)
            if (top && top->activeInHierarchy())
                for (Image* image : top->GetComponentsInChildren<Image>())
                    hud.push_back(test::ScreenRect(*image));
        ASSERT_FALSE(hud.empty());
        const struct {
            const char* name;
            Rect rect;
        } pieces[] = {{"speech box", test::ScreenRect(*Guide()->textBox)}, {"mermaid", MermaidOnScreen()}};
        for (const auto& piece : pieces) {
            for (const Rect& shown : hud)
                EXPECT_FALSE(test::Overlap(piece.rect, shown))
                    << "the " << piece.name << " " << piece.rect << " covers the HUD's " << shown;
            EXPECT_FALSE(test::Overlap(piece.rect, fish))
                << "the " << piece.name << " " << piece.rect << " covers the fish " << fish;
            EXPECT_FALSE(test::Overlap(piece.rect, controlRect))
                << "the " << piece.name << " " << piece.rect << " covers the control " << controlRect;
            EXPECT_TRUE(test::Inside(piece.rect, screen))
                << "the " << piece.name << " " << piece.rect << " is on the screen";
        }
    }
};

// At each teaching step, on wide, 4:3 and upright screens, the guide and her speech leave the player's
// fish, the control she teaches and the HUD in view.
TEST_P(TutorialLayoutTest, TheGuideLeavesTheFishAndTheControlInView) {
    Open(test::FirstRunStart(12));
    ReachWait(1);
    ExpectClearOf(*Find<Joystick>(), *Guide()->moveButtonEff, "teaching the stick");
    DragStick();
    Seconds(3.1f);
    ASSERT_EQ(Speech(), GameConstant::TUTORIAL_SPEED_UP);
    ExpectClearOf(*Find<game::InputController>()->slideButton->gameObject().GetComponent<PressButton>(),
                  *Guide()->slideButtonEff, "teaching the speed button");
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, TutorialLayoutTest,
                         testing::Values(Vector2{1920, 1080}, Vector2{960, 540}, Vector2{1024, 768},
                                         Vector2{780, 1688}));

}  // namespace
