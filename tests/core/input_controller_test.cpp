/*
 * Runs the on-screen controls against a small canvas built by the fixture and records every
 * GameController::slideEvent as a (value, start) pair. A test sets its MainModel flags, calls
 * MakeController, runs one frame, then presses the button or a key and compares the recorded
 * pairs. The flags are static, so the constructor first puts them in the state of an unlocked
 * button and a first boost already spent, and single tests undo one of them.
 */
#include "core/input_controller.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/ui/press_button.h"
#include "model/main_model.h"
#include "support/model_fixture.h"

using namespace game;
using engine::GameObject;
using engine::RectTransform;

namespace {

// The HUD's two corners, the stick and the boost button on a canvas, and the controller placing them.
class InputControllerTest : public test::ModelTest {
protected:
    // The members declared below are initialised before this body runs. Key state sits behind
    // static calls rather than in the fixture, hence the reset both here and in the destructor.
    InputControllerTest() {
        MainModel::tutorialDone = true;
        MainModel::firstSlide = true;
        engine::Input::ResetInputAxes();
    }
    ~InputControllerTest() override { engine::Input::ResetInputAxes(); }

    // The cast is unchecked and relies on TransformKind::Rect above it. The position is set after
    // parenting, since an anchored position is relative to the parent.
    RectTransform& Rect(const char* name, RectTransform* parent, engine::Vector2 anchored) {
        GameObject& o = scene().CreateGameObject(name, GameObject::TransformKind::Rect);
        auto& rect = static_cast<RectTransform&>(o.transform());
        if (parent) rect.SetParent(parent, false);
        rect.SetAnchoredPosition(anchored);
        return rect;
    }

    // Fills the fields before the first frame, which every test runs right after this call.
    // MainModel flags have to be set by then as well.
    InputController& MakeController() {
        auto& controller = scene().CreateGameObject("input").AddComponent<InputController>();
        controller.leftControllerPos = &left;
        controller.rightControllerPos = &right;
        controller.joystick = &stick;
        controller.slideButton = &buttonRect;
        return controller;
    }

    // Every slideEvent raised: (boost value, start).
    std::vector<std::pair<float, bool>> slides;
    // Declared after slides, so it is destroyed first and the handler never outlives the vector it
    // appends to.
    engine::Connection slideRecorder =
        GameController::slideEvent.Add([this](float value, bool on) { slides.emplace_back(value, on); });

    // Declaration order matters: canvas is the parent of the four rects that follow, and button
    // needs buttonRect.
    RectTransform& canvas = Rect("canvas", nullptr, {0, 0});
    RectTransform& left = Rect("left", &canvas, {-700, -300});
    RectTransform& right = Rect("right", &canvas, {700, -300});
    // The stick starts at (5, 5) and the button at (9, 9), so finding them at (0, 0) shows that
    // the controller moved them.
    RectTransform& stick = Rect("joystick", &canvas, {5, 5});
    RectTransform& buttonRect = Rect("boost", &canvas, {9, 9});
    engine::PressButton& button = buttonRect.gameObject().AddComponent<engine::PressButton>();
};

TEST_F(InputControllerTest, PlacesTheStickAndTheButtonOnTheChosenSides) {
    for (bool swap : {false, true}) {
        SCOPED_TRACE(swap);
        MainModel::swapController = swap;
        InputController& controller = MakeController();
        Frames(1);
        EXPECT_EQ(stick.parent(), swap ? &right : &left);
        EXPECT_EQ(buttonRect.parent(), swap ? &left : &right);
        EXPECT_EQ(stick.anchoredPosition(), engine::Vector2(0, 0));
        EXPECT_EQ(buttonRect.anchoredPosition(), engine::Vector2(0, 0));
        // The frame after Destroy lets the old controller go before the second pass places the
        // same two rects again.
        engine::Destroy(controller.gameObject());
        Frames(1);
    }
}

TEST_F(InputControllerTest, PressAndReleaseStartAndEndTheBoost) {
    MakeController();
    Frames(1);
    button.Press();
    button.Release();
    using Slide = std::pair<float, bool>;
    EXPECT_EQ(slides, (std::vector<Slide>{{1000, true}, {0, false}}));
}

TEST_F(InputControllerTest, TheLockedButtonDoesNothingButItsReleaseStillEndsTheBoost) {
    MainModel::tutorialDone = false;
    MakeController();
    Frames(1);
    button.Press();
    button.Release();
    using Slide = std::pair<float, bool>;
    // The locked press raises nothing, so the only entry is the (0, false) of the release.
    EXPECT_EQ(slides, (std::vector<Slide>{{0, false}}));
    GameController::TutorialStepComplete(1);
    button.Press();
    EXPECT_EQ(slides.size(), 1u) << "only step 2 unlocks the button";
    // This release adds another (0, false), which is why the last check looks at slides.back() and
    // not at the whole list.
    button.Release();
    GameController::TutorialStepComplete(2);
    button.Press();
    EXPECT_EQ(slides.back(), Slide(1000, true));
}

TEST_F(InputControllerTest, TheFirstBoostEverUnpausesAndCompletesStepThreeOnce) {
    MainModel::firstSlide = false;
    MainModel::match.isPaused = true;
    std::vector<int> steps;
    auto recorder = GameController::tutorialStepCompleteEvent.Add([&](int step) { steps.push_back(step); });
    MakeController();
    Frames(1);
    button.Press();
    EXPECT_TRUE(MainModel::firstSlide);
    EXPECT_FALSE(MainModel::match.isPaused);
    button.Release();
    button.Press();
    // Two presses give one step 3: the first press turned firstSlide to true, and the second finds
    // it set.
    EXPECT_EQ(steps, std::vector<int>{3});
}

TEST_F(InputControllerTest, KeysZeroAndSpaceActAsTheBoostButton) {
    using Slide = std::pair<float, bool>;
    MakeController();
    Frames(1);
    for (engine::KeyCode key : {engine::KeyCode::Alpha0, engine::KeyCode::Space}) {
        // Drops the pairs of the previous key, so that each key is judged from an empty record.
        slides.clear();
        engine::Input::SetKey(key, true);
        Frames(1);
        EXPECT_EQ(slides, (std::vector<Slide>{{1000, true}}));
        Frames(3);
        EXPECT_EQ(slides.size(), 1u) << "holding the key boosts once";
        engine::Input::SetKey(key, false);
        Frames(1);
        EXPECT_EQ(slides.back(), Slide(0, false));
    }
}

}  // namespace
