/*
 * Turns button and key presses into slide events and places the two on-screen controls. Start sets
 * the lock from the tutorial state and subscribes; the button events and the key polling in Update
 * then lead to the same enter and exit handlers. The first accepted boost also lifts the pause and
 * reports a tutorial step.
 */
#include "core/input_controller.h"

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/press_button.h"
#include "model/main_model.h"

using namespace engine;

namespace game {

namespace {

// Both numbers travel through tutorialStepCompleteEvent: the first is awaited here, the second is
// raised here.
constexpr int STEP_BOOST_UNLOCKED = 2;
constexpr int STEP_FIRST_BOOST = 3;
// The keyboard's boost keys: 0, and Space for players on a desktop keyboard.
constexpr KeyCode BOOST_KEYS[] = {KeyCode::Alpha0, KeyCode::Space};

// Moves `control` onto `anchor`, centred on it.
void PlaceOn(const Ref<RectTransform>& control, const Ref<RectTransform>& anchor) {
    if (!control || !anchor) return;
    // The parent is set first because the zero offset that follows is measured against the new
    // parent.
    control->SetParent(anchor.get(), false);
    control->SetAnchoredPosition({0, 0});
}

}  // namespace

void InputController::Start() {
    canSlide = MainModel::tutorialDone;
    const bool swap = MainModel::swapController;
    PlaceOn(joystick, swap ? rightControllerPos : leftControllerPos);
    PlaceOn(slideButton, swap ? leftControllerPos : rightControllerPos);
    // Without a slide button, or without a PressButton on it, the keys alone drive the boost.
    if (PressButton* button = slideButton ? slideButton->GetComponent<PressButton>() : nullptr) {
        subscriptions.Add(button->pressedEvent, [this] { OnSpeedBoostEnter(); });
        subscriptions.Add(button->releasedEvent, [this] { OnSpeedBoostExit(); });
    }
    subscriptions.Add(GameController::tutorialStepCompleteEvent,
                      [this](int step) { OnTutorialStepComlete(step); });
}

void InputController::OnDestroy() { subscriptions.Clear(); }

void InputController::Update() {
    for (KeyCode key : BOOST_KEYS) {
        if (Input::GetKeyDown(key)) OnSpeedBoostEnter();
        if (Input::GetKeyUp(key)) OnSpeedBoostExit();
    }
}

void InputController::OnSpeedBoostEnter() {
    if (!canSlide) return;
    GameController::Slide(SPEED_BOOST);
    if (MainModel::firstSlide) return;
    // Set before the step is raised, so a handler that leads back here cannot complete the step
    // twice.
    MainModel::firstSlide = true;
    MainModel::match.isPaused = false;
    GameController::TutorialStepComplete(STEP_FIRST_BOOST);
}

void InputController::OnSpeedBoostExit() { GameController::EndSlide(); }

void InputController::OnTutorialStepComlete(int stepCompleted) {
    if (stepCompleted == STEP_BOOST_UNLOCKED) canSlide = true;
}

}  // namespace game
