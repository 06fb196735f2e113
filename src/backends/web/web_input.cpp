#include "backends/web/web_input.h"

#include <emscripten.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "backends/web/web_canvas.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/navigation.h"

namespace backends::web {

using engine::InputDevice;
using engine::KeyCode;
using engine::Navigation;
using engine::Vector2;

namespace {

const char* const WINDOW = EMSCRIPTEN_EVENT_TARGET_WINDOW;
// Finger ids share the pointer space with the mouse (EventSystem::MOUSE_POINTER); fingers stay positive.
constexpr long FINGER_ID_RANGE = 1 << 20;
// A wheel reports pixels or lines; the game counts notches of about this many pixels.
constexpr double PIXELS_PER_NOTCH = 100;

// The key of a KeyboardEvent.code ("KeyA", "Digit1", "ArrowUp", "F9").
KeyCode KeyOf(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code[3] - 'A'));
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (code[5] - '0'));
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        int n = code[1] - '0';
        if (code.size() == 3) n = n * 10 + (code[2] - '0');
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    struct Named {
        std::string_view code;
        KeyCode key;
    };
    static constexpr Named NAMED[] = {
        {"ArrowUp", KeyCode::UpArrow},
        {"ArrowDown", KeyCode::DownArrow},
        {"ArrowLeft", KeyCode::LeftArrow},
        {"ArrowRight", KeyCode::RightArrow},
        {"Space", KeyCode::Space},
        {"Enter", KeyCode::Return},
        {"NumpadEnter", KeyCode::Return},
        {"Escape", KeyCode::Escape},
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"ShiftLeft", KeyCode::LeftShift},
        {"ShiftRight", KeyCode::RightShift},
        {"ControlLeft", KeyCode::LeftControl},
        {"ControlRight", KeyCode::RightControl},
        {"Delete", KeyCode::Delete},
        {"Home", KeyCode::Home},
        {"End", KeyCode::End},
        {"Numpad0", KeyCode::Alpha0},
    };
    for (const Named& named : NAMED)
        if (named.code == code) return named.key;
    return KeyCode::None;
}

// The menu keys of an open popup; an unset optional for every other key.
std::optional<Navigation> NavigationOf(KeyCode key, bool shift) {
    switch (key) {
        case KeyCode::Tab:
            return shift ? Navigation::Previous : Navigation::Next;
        case KeyCode::UpArrow:
            return Navigation::Up;
        case KeyCode::DownArrow:
            return Navigation::Down;
        case KeyCode::LeftArrow:
            return Navigation::Left;
        case KeyCode::RightArrow:
            return Navigation::Right;
        case KeyCode::Return:
        case KeyCode::Space:
            return Navigation::Submit;
        case KeyCode::Escape:
        case KeyCode::P:  // the pause key closes what the pause opened, and every other popup
            return Navigation::Cancel;
        default:
            return std::nullopt;
    }
}

// A printable character of a KeyboardEvent.key ("a", "é"), or empty for a named key ("Enter", "Shift").
std::string TypedText(const EmscriptenKeyboardEvent& key) {
    std::string_view text(key.key, strnlen(key.key, sizeof key.key));
    if (text.empty() || key.ctrlKey || key.metaKey) return {};
    // One UTF-8 code point: its lead byte tells its length.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return text.size() == length ? std::string(text) : std::string();
}

// clang-format off
// What a phone's keyboard types into the page's hidden text field (its keys often come without a
// character) goes to the game as typed text; the field is emptied again at once.
EM_JS(void, ListenToTextField, (int listen), {
    const field = document.getElementById("text-input");
    if (!field) return;
    if (!listen) {
        if (field.reefbladeListener) field.removeEventListener("input", field.reefbladeListener);
        field.reefbladeListener = null;
        return;
    }
    field.reefbladeListener = () => {
        const text = field.value;
        field.value = "";
        if (!text) return;
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        _reefblade_web_typed(copy);
        _free(copy);
    };
    field.addEventListener("input", field.reefbladeListener);
});
// clang-format on

// The input the page's text field feeds.
WebInput* listening = nullptr;

int PointerOf(long id) {
    return static_cast<int>(((id % FINGER_ID_RANGE) + FINGER_ID_RANGE) % FINGER_ID_RANGE);
}

}  // namespace

WebInput::WebInput(WebCanvas& c, engine::EventSystem& e, engine::Engine& eng)
    : canvas(c), events(e), engine(eng) {
    emscripten_set_keydown_callback(WINDOW, this, EM_TRUE, &WebInput::OnKey);
    emscripten_set_keyup_callback(WINDOW, this, EM_TRUE, &WebInput::OnKey);
    emscripten_set_mousedown_callback(WebCanvas::SELECTOR, this, EM_TRUE, &WebInput::OnMouse);
    // Releases and moves are heard on the whole window, so a press that leaves the canvas still ends.
    emscripten_set_mouseup_callback(WINDOW, this, EM_TRUE, &WebInput::OnMouse);
    emscripten_set_mousemove_callback(WINDOW, this, EM_TRUE, &WebInput::OnMouse);
    emscripten_set_wheel_callback(WebCanvas::SELECTOR, this, EM_TRUE, &WebInput::OnWheel);
    emscripten_set_touchstart_callback(WebCanvas::SELECTOR, this, EM_TRUE, &WebInput::OnTouch);
    emscripten_set_touchmove_callback(WebCanvas::SELECTOR, this, EM_TRUE, &WebInput::OnTouch);
    emscripten_set_touchend_callback(WebCanvas::SELECTOR, this, EM_TRUE, &WebInput::OnTouch);
    emscripten_set_touchcancel_callback(WebCanvas::SELECTOR, this, EM_TRUE, &WebInput::OnTouch);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebInput::OnVisibility);
    emscripten_set_blur_callback(WINDOW, this, EM_TRUE, &WebInput::OnFocus);
    emscripten_set_focus_callback(WINDOW, this, EM_TRUE, &WebInput::OnFocus);
    listening = this;
    ListenToTextField(1);
}

WebInput::~WebInput() {
    ListenToTextField(0);
    if (listening == this) listening = nullptr;
    emscripten_set_keydown_callback(WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(WebCanvas::SELECTOR, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_wheel_callback(WebCanvas::SELECTOR, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchstart_callback(WebCanvas::SELECTOR, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(WebCanvas::SELECTOR, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(WebCanvas::SELECTOR, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(WebCanvas::SELECTOR, nullptr, EM_TRUE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
    emscripten_set_blur_callback(WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_focus_callback(WINDOW, nullptr, EM_TRUE, nullptr);
}

void WebInput::Gesture() {
    if (!firstGesture) return;
    std::function<void()> callback = std::move(firstGesture);
    firstGesture = nullptr;
    callback();
}

Vector2 WebInput::ToPixels(double cssX, double cssY) const {
    const double ratio = canvas.PixelsPerCssPixel();
    return {static_cast<float>(cssX * ratio), static_cast<float>(canvas.pixelHeight() - cssY * ratio)};
}

EM_BOOL WebInput::OnKey(int type, const EmscriptenKeyboardEvent* key, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    Event event{Event::Kind::Key};
    event.key = KeyOf(std::string_view(key->code, strnlen(key->code, sizeof key->code)));
    event.pressed = type == EMSCRIPTEN_EVENT_KEYDOWN;
    event.repeat = key->repeat;
    event.shift = key->shiftKey;
    event.control = key->ctrlKey || key->metaKey;
    if (event.pressed) {
        input.Gesture();
        std::string text = TypedText(*key);
        if (!text.empty() && engine::Platform::textInputActive()) {
            input.queue.push_back(event);
            input.Type(std::move(text));
            return EM_TRUE;  // typed here: the hidden field must not type it again
        }
    }
    input.queue.push_back(event);
    // The browser keeps the keys the game does not use (reloading, its developer tools) and its shortcuts
    // (a paste reaches the game's clipboard through the page's paste event).
    if (event.control) return EM_FALSE;
    return event.key != KeyCode::None && event.key != KeyCode::F5 && event.key != KeyCode::F12;
}

void WebInput::Type(std::string text) {
    Event typed{Event::Kind::Text};
    typed.text = std::move(text);
    queue.push_back(std::move(typed));
}

EM_BOOL WebInput::OnMouse(int type, const EmscriptenMouseEvent* mouse, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    Event event{type == EMSCRIPTEN_EVENT_MOUSEMOVE ? Event::Kind::MouseMove : Event::Kind::MouseButton};
    event.pressed = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    event.id = mouse->button == 0 ? 0 : mouse->button == 2 ? 1 : mouse->button == 1 ? 2 : -1;
    // The page lays the canvas over the whole viewport from its corner: the viewport's coordinates are the
    // canvas's, for the window-wide events too.
    event.at = input.ToPixels(static_cast<double>(mouse->clientX), static_cast<double>(mouse->clientY));
    if (event.pressed) input.Gesture();
    input.queue.push_back(event);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL WebInput::OnWheel(int, const EmscriptenWheelEvent* wheel, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    const double perNotch = wheel->deltaMode == DOM_DELTA_PIXEL  ? PIXELS_PER_NOTCH
                            : wheel->deltaMode == DOM_DELTA_LINE ? 3
                                                                 : 1;
    Event event{Event::Kind::Wheel};
    // The page's wheel grows downward; the game's notches grow upward, as the desktop's do.
    event.at = {static_cast<float>(-wheel->deltaX / perNotch), static_cast<float>(-wheel->deltaY / perNotch)};
    input.queue.push_back(event);
    return EM_TRUE;
}

EM_BOOL WebInput::OnTouch(int type, const EmscriptenTouchEvent* touch, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    const Event::Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Event::Kind::TouchDown
                             : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Event::Kind::TouchMove
                                                                  : Event::Kind::TouchUp;
    if (kind == Event::Kind::TouchDown) input.Gesture();
    for (int i = 0; i < touch->numTouches; ++i) {
        const EmscriptenTouchPoint& point = touch->touches[i];
        if (!point.isChanged) continue;
        Event event{kind};
        event.id = PointerOf(point.identifier);
        event.at = input.ToPixels(static_cast<double>(point.targetX), static_cast<double>(point.targetY));
        input.queue.push_back(event);
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL WebInput::OnVisibility(int, const EmscriptenVisibilityChangeEvent* change, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    Event event{Event::Kind::Hidden};
    event.pressed = change->hidden;
    input.Handle(event);
    if (change->hidden && input.afterHidden) input.afterHidden();
    return EM_FALSE;
}

EM_BOOL WebInput::OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    input.Handle(Event{type == EMSCRIPTEN_EVENT_BLUR ? Event::Kind::Blur : Event::Kind::Focus});
    return EM_FALSE;
}

void WebInput::Poll() {
    // Anything queued while these are handled waits for the next frame.
    handling.swap(queue);
    for (const Event& event : handling) Handle(event);
    handling.clear();
}

void WebInput::Handle(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Key:
            HandleKey(event);
            break;
        case Event::Kind::Text:
            events.TextInput(event.text);
            break;
        case Event::Kind::MouseButton:
            HandleMouseButton(event);
            break;
        case Event::Kind::MouseMove:
            // The first report only tells where the pointer rests; a move after it is the mouse taken up.
            if (mouseSeen) engine::Input::NoteDevice(InputDevice::Mouse);
            mouseSeen = true;
            engine::Input::SetMousePosition(event.at);
            events.PointerMove(engine::EventSystem::MOUSE_POINTER, event.at);
            break;
        case Event::Kind::Wheel:
            engine::Input::AddMouseScroll(event.at);
            events.Scroll(engine::Input::mousePosition().xy(), event.at);
            break;
        case Event::Kind::TouchDown:
        case Event::Kind::TouchMove:
        case Event::Kind::TouchUp:
            HandleTouch(event);
            break;
        case Event::Kind::Hidden:
            if (event.pressed != paused) engine.ApplicationPause(paused = event.pressed);
            break;
        case Event::Kind::Blur:
            LoseFocus();
            break;
        case Event::Kind::Focus:
            engine.ApplicationFocus(true);
            break;
    }
}

// A text field being edited takes every key press; else while a popup is open its menu keys go to it;
// otherwise (and for every release, so nothing held before the popup opened stays held) keys reach the game.
void WebInput::HandleKey(const Event& key) {
    if (key.pressed && !key.repeat) engine::Input::NoteDevice(InputDevice::Keyboard);
    if (key.pressed && events.KeyDown(key.key, key.shift, key.control)) return;
    if (key.pressed) {
        auto navigation = NavigationOf(key.key, key.shift);
        if (navigation && events.Navigate(*navigation)) return;
    }
    if (key.key == KeyCode::None) return;
    engine::Input::SetKey(key.key, key.pressed);
    switch (key.key) {
        case KeyCode::W:
        case KeyCode::UpArrow:
            up = key.pressed;
            break;
        case KeyCode::S:
        case KeyCode::DownArrow:
            down = key.pressed;
            break;
        case KeyCode::A:
        case KeyCode::LeftArrow:
            left = key.pressed;
            break;
        case KeyCode::D:
        case KeyCode::RightArrow:
            right = key.pressed;
            break;
        default:
            return;
    }
    UpdateSteering();
}

void WebInput::HandleMouseButton(const Event& button) {
    if (button.pressed) engine::Input::NoteDevice(InputDevice::Mouse);
    engine::Input::SetMousePosition(button.at);
    if (button.id < 0) return;
    engine::Input::SetMouseButton(button.id, button.pressed);
    if (button.id != 0) return;
    if (button.pressed)
        events.PointerDown(engine::EventSystem::MOUSE_POINTER, button.at);
    else
        events.PointerUp(engine::EventSystem::MOUSE_POINTER);
}

void WebInput::HandleTouch(const Event& finger) {
    const bool lifted = finger.kind == Event::Kind::TouchUp;
    if (!lifted) engine::Input::NoteDevice(InputDevice::Touch);
    engine::Input::SetTouch(finger.id, finger.at, !lifted);
    if (finger.kind == Event::Kind::TouchDown)
        events.PointerDown(finger.id, finger.at);
    else if (lifted)
        events.PointerUp(finger.id);
    else
        events.PointerMove(finger.id, finger.at);
}

void WebInput::LoseFocus() {
    // Keys and buttons held when the page lost focus never report their release: let go of all of them.
    engine::Input::ResetInputAxes();
    events.ReleaseAll();
    up = down = left = right = false;
    UpdateSteering();
    engine.ApplicationFocus(false);
}

void WebInput::UpdateSteering() {
    const Vector2 keys{static_cast<float>(right) - static_cast<float>(left),
                       static_cast<float>(up) - static_cast<float>(down)};
    events.SetStickInput(keys.normalized());
}

}  // namespace backends::web

// The page's text field calls this with what a phone's keyboard typed.
extern "C" EMSCRIPTEN_KEEPALIVE void reefblade_web_typed(const char* text) {
    if (backends::web::listening && text && engine::Platform::textInputActive())
        backends::web::listening->Type(text);
}
