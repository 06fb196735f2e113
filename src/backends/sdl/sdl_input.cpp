/*
 * Each SDL event enters through Handle, which passes it on by type; the handlers convert codes and
 * coordinates and push the result into engine::Input, the EventSystem or the Engine. Apart from
 * F11, the interface gets first refusal of key and pad presses, and a press it takes goes no
 * further, while releases skip that step. Direction flags, the stick position and the boost
 * sources are kept as members, so that UpdateSteering and UpdateBoost can work out one combined
 * state after a change. Losing focus clears that state.
 */
#include "backends/sdl/sdl_input.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "backends/sdl/sdl_window.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/navigation.h"

namespace backends::sdl {

using engine::KeyCode;
using engine::Vector2;

namespace {

// Stick travel below this fraction reads as centred (pads rest a little off centre).
constexpr float STICK_DEAD_ZONE = 0.2f;
// The test is a strict greater-than: a raw trigger reading of 16384 (0.50002 of the range) counts
// as pulled, 16383 (0.49998) does not.
constexpr float TRIGGER_THRESHOLD = 0.5f;
// SDL axes run from -32768 to 32767, so dividing by this can give slightly less than -1;
// OnControllerAxis clamps for that reason.
constexpr float AXIS_MAX = 32767;
// Finger ids share the pointer space with the mouse (EventSystem::MOUSE_POINTER); fingers stay positive.
constexpr SDL_FingerID FINGER_ID_RANGE = 1 << 20;

// The range tests need both enums to keep these keys in consecutive order: SDL_SCANCODE_C lies two
// after A and so becomes KeyCode::A + 2. Zero has its own case because SDL numbers it after 9, not
// before 1.
KeyCode KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        // The keypad's Enter is reported as Return, so the game cannot tell the two apart.
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        // OnKey does not filter these out: unmapped keys go on to KeyDown and SetKey as None.
        default:
            return KeyCode::None;
    }
}

// Input's mouse buttons: 0 left, 1 right, 2 middle; -1 for the others (ignored).
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// SDL's finger ids are signed 64-bit and % keeps the sign, so the range is added and the remainder
// taken again to land in 0..1048575. Id -1 gives -1, then 1048575; id 1048581 gives 5.
int PointerOf(SDL_FingerID id) {
    return static_cast<int>(((id % FINGER_ID_RANGE) + FINGER_ID_RANGE) % FINGER_ID_RANGE);
}

// The menu keys of an open popup; an unset optional for every other key.
std::optional<engine::Navigation> NavigationOf(const SDL_Keysym& key) {
    using engine::Navigation;
    switch (key.scancode) {
        case SDL_SCANCODE_TAB:
            // KMOD_SHIFT holds the bits of both Shift keys, so either one turns Tab backwards.
            return (key.mod & KMOD_SHIFT) ? Navigation::Previous : Navigation::Next;
        case SDL_SCANCODE_UP:
            return Navigation::Up;
        case SDL_SCANCODE_DOWN:
            return Navigation::Down;
        case SDL_SCANCODE_LEFT:
            return Navigation::Left;
        case SDL_SCANCODE_RIGHT:
            return Navigation::Right;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            return Navigation::Submit;
        case SDL_SCANCODE_ESCAPE:
            return Navigation::Cancel;
        default:
            return std::nullopt;
    }
}

// The pad's counterpart, chosen by argument type. A is Submit here and also the boost button,
// which is why OnControllerButton asks this before it touches the boost.
std::optional<engine::Navigation> NavigationOf(Uint8 padButton) {
    using engine::Navigation;
    switch (padButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Navigation::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Navigation::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Navigation::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Navigation::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Navigation::Submit;
        case SDL_CONTROLLER_BUTTON_B:
            return Navigation::Cancel;
        default:
            return std::nullopt;
    }
}

}  // namespace

// No pad is opened here: SDL queues a device-added event for each pad already connected when the
// subsystem starts, and OnControllerAdded opens them from those.
SdlInput::SdlInput(SdlWindow& w, engine::EventSystem& e, engine::Engine& eng)
    : window(w), events(e), engine(eng) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        SDL_ClearError();  // no pads: keys and pointers still work
}

// Pads are closed while the subsystem they belong to is still running; the check skips the quit
// when it is not, as after a failed start.
SdlInput::~SdlInput() {
    for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            OnMouseMotion(event.motion);
            break;
        case SDL_MOUSEWHEEL:
            OnMouseWheel(event.wheel);
            break;
        case SDL_TEXTINPUT:
            // Typed characters come as UTF-8 with layout and Shift already applied, separately
            // from the key events of the same keystroke.
            events.TextInput(event.text.text);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(event.tfinger);
            break;
        case SDL_WINDOWEVENT:
            OnWindow(event.window);
            break;
        case SDL_CONTROLLERAXISMOTION:
            OnControllerAxis(event.caxis);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            OnControllerButton(event.cbutton);
            break;
        // `which` means different things in the two device events: a device index when a pad is
        // added, a joystick instance id when it is removed. The two numbers are not
        // interchangeable.
        case SDL_CONTROLLERDEVICEADDED:
            OnControllerAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            OnControllerRemoved(event.cdevice.which);
            break;
        default:
            break;
    }
}

// A text field being edited takes every key press; else while a popup is open its menu keys go to it;
// otherwise (and for every release, so nothing held before the popup opened stays held) keys reach the game.
void SdlInput::OnKey(const SDL_KeyboardEvent& key) {
    const bool pressed = key.state == SDL_PRESSED;
    // Repeats are left out, or holding F11 would keep flipping the window. The press is not
    // consumed and carries on below.
    if (pressed && !key.repeat && key.keysym.scancode == SDL_SCANCODE_F11) window.ToggleFullscreen();
    // Repeats do go through here, so a held Backspace keeps reaching the field. Ctrl and the GUI
    // key (Command on a Mac) are folded into one flag, so shortcuts work with either.
    if (pressed && events.KeyDown(KeyOf(key.keysym.scancode), (key.keysym.mod & KMOD_SHIFT) != 0,
                                  (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0))
        return;
    if (pressed) {
        auto navigation = NavigationOf(key.keysym);
        if (navigation && events.Navigate(*navigation)) return;
    }
    engine::Input::SetKey(KeyOf(key.keysym.scancode), pressed);
    // Steering follows scancodes, which name key positions, so the WASD block steers on other
    // keyboard layouts too. Presses taken above never get this far and leave the flags alone.
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            up = pressed;
            break;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN:
            down = pressed;
            break;
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT:
            left = pressed;
            break;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT:
            right = pressed;
            break;
        default:
            return;
    }
    UpdateSteering();
}

// SDL counts the mouse in window points from the top left, while the engine wants pixels from the
// bottom left. With 2 pixels per point and a drawable 1600 high, (100, 50) becomes (200, 1600 -
// 100) = (200, 1500).
Vector2 SdlInput::MousePixels(int x, int y) const {
    float px = static_cast<float>(x) * window.PixelsPerPointX();
    float py = static_cast<float>(y) * window.PixelsPerPointY();
    return {px, static_cast<float>(window.pixelHeight()) - py};
}

void SdlInput::OnMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID) return;  // the finger itself arrives as a finger event
    const bool pressed = button.state == SDL_PRESSED;
    const Vector2 at = MousePixels(button.x, button.y);
    // The position goes in before the button, so Input already holds the place of the click when
    // the press is recorded.
    engine::Input::SetMousePosition(at);
    const int index = ButtonIndex(button.button);
    engine::Input::SetMouseButton(index, pressed);
    // Only the left button works the on-screen controls; right and middle are reported through
    // Input alone.
    if (index != 0) return;
    if (pressed)
        events.PointerDown(engine::EventSystem::MOUSE_POINTER, at);
    else
        events.PointerUp(engine::EventSystem::MOUSE_POINTER);
}

void SdlInput::OnMouseMotion(const SDL_MouseMotionEvent& motion) {
    // SDL also makes mouse events out of touches; letting them through would move the mouse
    // pointer along with the finger's own.
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const Vector2 at = MousePixels(motion.x, motion.y);
    engine::Input::SetMousePosition(at);
    events.PointerMove(engine::EventSystem::MOUSE_POINTER, at);
}

// The wheel scrolls the list under the mouse; the game reads the same turn from Input.
void SdlInput::OnMouseWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    // Natural scrolling arrives with its signs reversed, so a flipped 1.5 is turned back into
    // -1.5. The precise values keep the fractions of a notch that trackpads send.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    const Vector2 notches{wheel.preciseX * flip, wheel.preciseY * flip};
    engine::Input::AddMouseScroll(notches);
    events.Scroll(engine::Input::mousePosition().xy(), notches);
}

// SDL's y runs from 0 at the top to 1 at the bottom, hence the 1 - y. On a 1000 x 2000 pixel
// window (0.25, 0.1) becomes (250, 1800).
void SdlInput::OnFinger(const SDL_TouchFingerEvent& finger) {
    // Finger positions come normalised over the window.
    const Vector2 at{finger.x * static_cast<float>(window.pixelWidth()),
                     (1 - finger.y) * static_cast<float>(window.pixelHeight())};
    const int id = PointerOf(finger.fingerId);
    const bool lifted = finger.type == SDL_FINGERUP;
    engine::Input::SetTouch(id, at, !lifted);
    if (finger.type == SDL_FINGERDOWN)
        events.PointerDown(id, at);
    else if (lifted)
        events.PointerUp(id);
    else
        events.PointerMove(id, at);
}

void SdlInput::OnWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            LoseFocus();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.ApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // `paused` lets only changes through. The assignment inside the call stores the new
            // state and passes it on, so when both SHOWN and RESTORED follow one minimise, the
            // engine resumes once.
            if (!paused) engine.ApplicationPause(paused = true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (paused) engine.ApplicationPause(paused = false);
            break;
        default:
            break;
    }
}

// The order matters: everything is let go before ApplicationFocus(false), so code that reacts to
// the loss finds no direction or boost still held.
void SdlInput::LoseFocus() {
    // Keys and buttons held when the window lost focus never report their release: let go of all of them.
    engine::Input::ResetInputAxes();
    events.ReleaseAll();
    up = down = left = right = false;
    padBoost = triggerBoost = false;
    // Cleared by hand rather than through UpdateBoost, since the reset above covers Space. Left
    // true, it would make UpdateBoost take the next press for one already sent.
    boosting = false;
    // A stick that is still pushed steers again from its next axis event.
    pad = {};
    UpdateSteering();
    engine.ApplicationFocus(false);
}

// The event's pad id is not looked at, so all open pads write to the same stick and trigger state.
// Full up, raw -32767, becomes -1 and is stored as pad.y = 1.
void SdlInput::OnControllerAxis(const SDL_ControllerAxisEvent& axis) {
    const float value = std::clamp(static_cast<float>(axis.value) / AXIS_MAX, -1.0f, 1.0f);
    switch (axis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            pad.x = value;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            pad.y = -value;
            break;  // SDL's y grows downward
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            triggerBoost = value > TRIGGER_THRESHOLD;
            UpdateBoost();
            return;
        default:
            return;
    }
    UpdateSteering();
}

// A press that moves or submits in a popup does not boost. Releases are not offered to the popup,
// so letting go of A clears padBoost whatever happened to the press.
void SdlInput::OnControllerButton(const SDL_ControllerButtonEvent& button) {
    const bool pressed = button.state == SDL_PRESSED;
    if (pressed) {
        auto navigation = NavigationOf(button.button);
        if (navigation && events.Navigate(*navigation)) return;
    }
    if (button.button != SDL_CONTROLLER_BUTTON_A) return;
    padBoost = pressed;
    UpdateBoost();
}

void SdlInput::OnControllerAdded(int deviceIndex) {
    // A pad that fails to open gives null and is not stored, so `controllers` holds open handles
    // only.
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) controllers.push_back(c);
}

// The handle is closed inside the predicate, just before its entry is erased. The shared pad state
// is then cleared, because a pad pulled out while pushed may never report centre or release;
// another pad still connected counts again from its next event.
void SdlInput::OnControllerRemoved(SDL_JoystickID id) {
    std::erase_if(controllers, [id](SDL_GameController* c) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != id) return false;
        SDL_GameControllerClose(c);
        return true;
    });
    pad = {};
    padBoost = triggerBoost = false;
    UpdateSteering();
    UpdateBoost();
}

// Opposite keys cancel to 0, and normalising keeps diagonals no stronger than straight lines: up
// and right give (1, 1), sent as about (0.71, 0.71). A stick beyond the dead zone replaces the
// keys entirely and is sent unscaled, so (0.3, 0) stays 0.3.
void SdlInput::UpdateSteering() {
    Vector2 keys{static_cast<float>(right) - static_cast<float>(left),
                 static_cast<float>(up) - static_cast<float>(down)};
    Vector2 stick = pad.magnitude() > STICK_DEAD_ZONE ? pad : keys.normalized();
    events.SetStickInput(stick);
}

// Space is sent only when the combined state changes. Letting go of A while the trigger is held
// sends nothing, and small trigger movements below the threshold do not release a Space held on
// the keyboard.
void SdlInput::UpdateBoost() {
    const bool held = padBoost || triggerBoost;
    if (held == boosting) return;
    boosting = held;
    engine::Input::SetKey(KeyCode::Space, held);
}

}  // namespace backends::sdl
