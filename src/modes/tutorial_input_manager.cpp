#include "modes/tutorial_input_manager.h"

#include <array>

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/ui/press_button.h"

namespace game {

using namespace engine;

namespace {

// Keys that stand for a touch on the intro for players at a keyboard.
constexpr std::array<KeyCode, 2> TOUCH_KEYS{KeyCode::Return, KeyCode::Space};

}  // namespace

void TutorialInputManager::Start() {
    if (area) pressed = area->pressedEvent.Add([this] { Touch(); });
}

void TutorialInputManager::Update() {
    for (KeyCode key : TOUCH_KEYS)
        if (Input::GetKeyDown(key)) {
            Touch();
            return;
        }
}

void TutorialInputManager::Touch() {
    if (!gameObject().activeSelf()) return;
    pressed.Disconnect();
    gameObject().SetActive(false);
    GameController::TutorialFirstTouch();
}

}  // namespace game
