/*
 * Collects fed input in one process-wide State and turns it into a per-frame view when BeginFrame
 * runs. Key, button, wheel and finger feeds change only the pending side, and the Get calls read
 * the latched side, so their answers hold steady until the next BeginFrame or reset. The mouse
 * position is the exception: it has no latch and readers see a feed at once. No lock guards the
 * state, so feeds and reads belong on one thread.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace engine {

namespace {

// One key or button: the state as last fed, the changes fed since the frame began, and the frame's view.
struct Switch {
    bool live = false;
    bool pressedSince = false;
    bool releasedSince = false;
    bool held = false;
    bool down = false;
    bool up = false;

    void Feed(bool pressed) {
        if (pressed == live) return;  // key repeats and repeated releases are not changes
        live = pressed;
        (pressed ? pressedSince : releasedSince) = true;
    }
    // Copies the pending side into the frame's view. A press and release fed between two frames
    // leave held false with down and up both true.
    void Latch() {
        held = live;
        down = pressedSince;
        up = releasedSince;
        // Clearing the pending edges is what limits down and up to a single frame.
        pressedSince = releasedSince = false;
    }
};

// A finger as fed; `ended` once its Ended phase has been shown for a frame.
struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 framePosition;  // where the previous frame saw it
    // False once a lift is fed; the finger stays listed until a frame has shown it as Ended.
    bool live = true;
    bool beganSince = true;
    bool ended = false;
};

struct State {
    std::array<Switch, static_cast<size_t>(KeyCode::Count)> keys;
    std::array<Switch, Input::MOUSE_BUTTONS> buttons;
    Vector2 mouse;
    Vector2 scrollSince;
    Vector2 scroll;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
};

State& state() {
    static State s;
    return s;
}

Switch* KeyOf(KeyCode key) {
    auto index = static_cast<size_t>(key);
    // None has a slot in the table but is refused here, so it can be neither fed nor read as held.
    // Count and larger values fail the size test.
    return key != KeyCode::None && index < state().keys.size() ? &state().keys[index] : nullptr;
}

Switch* ButtonOf(int button) {
    return button >= 0 && button < Input::MOUSE_BUTTONS ? &state().buttons[static_cast<size_t>(button)]
                                                        : nullptr;
}

// The finger's phase for this frame, moving its frame position on.
Touch NextTouch(Finger& f) {
    // The move is measured before framePosition is brought up to date below; the other order would
    // make it zero.
    Touch t{f.id, f.position, f.position - f.framePosition, TouchPhase::Stationary};
    // Began is tested before the lift, so a tap fed whole between two frames shows Began in one
    // frame and Ended in the next.
    if (f.beganSince) {
        t.phase = TouchPhase::Began;
        t.deltaPosition = {};
    } else if (!f.live) {
        t.phase = TouchPhase::Ended;
        f.ended = true;
    } else if (f.position != f.framePosition) {
        t.phase = TouchPhase::Moved;
    }
    f.beganSince = false;
    f.framePosition = f.position;
    return t;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    const Switch* s = KeyOf(key);
    return s && s->held;
}

bool Input::GetKeyDown(KeyCode key) {
    const Switch* s = KeyOf(key);
    return s && s->down;
}

bool Input::GetKeyUp(KeyCode key) {
    const Switch* s = KeyOf(key);
    return s && s->up;
}

bool Input::anyKey() {
    const auto& keys = state().keys;
    return std::any_of(keys.begin(), keys.end(), [](const Switch& s) { return s.held; });
}

bool Input::anyKeyDown() {
    const auto& keys = state().keys;
    return std::any_of(keys.begin(), keys.end(), [](const Switch& s) { return s.down; });
}

bool Input::GetMouseButton(int button) {
    const Switch* s = ButtonOf(button);
    return s && s->held;
}

bool Input::GetMouseButtonDown(int button) {
    const Switch* s = ButtonOf(button);
    return s && s->down;
}

bool Input::GetMouseButtonUp(int button) {
    const Switch* s = ButtonOf(button);
    return s && s->up;
}

Vector3 Input::mousePosition() { return state().mouse; }

Vector2 Input::mouseScrollDelta() { return state().scroll; }

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = state().touches;
    return index >= 0 && index < touchCount() ? touches[static_cast<size_t>(index)] : Touch{};
}

void Input::SetKey(KeyCode key, bool down) {
    if (Switch* s = KeyOf(key)) s->Feed(down);
}

void Input::SetMouseButton(int button, bool down) {
    if (Switch* s = ButtonOf(button)) s->Feed(down);
}

void Input::SetMousePosition(Vector2 screenPosition) { state().mouse = screenPosition; }

void Input::AddMouseScroll(Vector2 notches) { state().scrollSince += notches; }

void Input::SetTouch(int fingerId, Vector2 screenPosition, bool down) {
    auto& fingers = state().fingers;
    // A finger already shown as Ended is skipped, so an id reused during that frame starts a new
    // touch.
    auto it = std::find_if(fingers.begin(), fingers.end(),
                           [&](const Finger& f) { return f.id == fingerId && !f.ended; });
    if (it == fingers.end()) {
        // A lift for an unknown finger adds nothing.
        if (down) fingers.push_back({fingerId, screenPosition, screenPosition});
        return;
    }
    it->position = screenPosition;
    it->live = down;
}

void Input::BeginFrame() {
    State& s = state();
    for (Switch& k : s.keys) k.Latch();
    for (Switch& b : s.buttons) b.Latch();
    // Hands over the sum and restarts it at zero: feeds of 1 and 2 notches read as 3 for one
    // frame.
    s.scroll = std::exchange(s.scrollSince, Vector2{});
    // Must come before the touches are rebuilt, or a lifted finger would be reported as Ended
    // again.
    std::erase_if(s.fingers, [](const Finger& f) { return f.ended; });
    s.touches.clear();
    for (Finger& f : s.fingers) s.touches.push_back(NextTouch(f));
}

// The mouse position also goes back to (0, 0).
void Input::ResetInputAxes() { state() = State{}; }

}  // namespace engine
