#pragma once

#include <emscripten/html5.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace engine {
class Engine;
class EventSystem;
}  // namespace engine

namespace backends::web {

class WebCanvas;

// Turns the page's events into the engine's input, as the desktop's input does with its window's: keys into
// engine::Input (WASD and the arrows into joystick steering, Space held for the boost, popups' menu keys to
// the open popup, typed characters to a text field being edited); the mouse and every finger of a
// multi-touch into Input's pointer state and EventSystem pointers for the on-screen controls (the stick and
// the boost button held at once), the wheel too; the page hidden or shown into Engine::ApplicationPause,
// the window's focus into ApplicationFocus. The browser delivers events between frames: input is queued and
// handled by Poll at the start of the next frame, so the engine sees it where it sees the desktop's; the
// page hidden or shown and the focus are handled at once, because a hidden page gets no frames. Positions
// become canvas pixels from the lower-left corner. Each event also tells Input which device the player is
// using.
class WebInput {
public:
    // All three must outlive this object; the page's handlers are removed when it goes.
    WebInput(WebCanvas& canvas, engine::EventSystem& events, engine::Engine& engine);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Runs once, inside the first touch, click or key (browsers let sound start only there).
    void SetFirstGesture(std::function<void()> callback) { firstGesture = std::move(callback); }
    // Runs after the game has been told the page is hidden (its last chance to keep what it wrote).
    void SetAfterHidden(std::function<void()> callback) { afterHidden = std::move(callback); }
    // Handles every queued event (once per frame, before the engine steps).
    void Poll();
    // Queues text typed while a text field is edited (a key's character, or a phone keyboard's input).
    void Type(std::string text);

private:
    struct Event {
        enum class Kind {
            Key,
            Text,
            MouseButton,
            MouseMove,
            Wheel,
            TouchDown,
            TouchMove,
            TouchUp,
            Hidden,
            Blur,
            Focus
        };
        explicit Event(Kind k) : kind(k) {}
        Kind kind;
        engine::KeyCode key = engine::KeyCode::None;
        bool pressed = false, repeat = false, shift = false, control = false;
        int id = 0;  // finger id, or mouse button
        engine::Vector2 at;
        std::string text;
    };

    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* key, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* mouse, void* self);
    static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* wheel, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* touch, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* change, void* self);
    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* focus, void* self);
    void Gesture();
    engine::Vector2 ToPixels(double cssX, double cssY) const;

    void Handle(const Event& event);
    void HandleKey(const Event& event);
    void HandleMouseButton(const Event& event);
    void HandleTouch(const Event& event);
    void LoseFocus();
    void UpdateSteering();

    WebCanvas& canvas;
    engine::EventSystem& events;
    engine::Engine& engine;
    std::vector<Event> queue;
    std::vector<Event> handling;
    std::function<void()> firstGesture;
    std::function<void()> afterHidden;
    bool up = false, down = false, left = false, right = false;
    bool paused = false;
    bool mouseSeen = false;
};

}  // namespace backends::web
