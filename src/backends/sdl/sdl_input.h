#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/vector.h"

namespace engine {
class Engine;
class EventSystem;
}  // namespace engine

namespace backends::sdl {

class SdlWindow;

// Turns SDL's events into the engine's input: keys into engine::Input; WASD, the arrows and a gamepad's
// left stick into joystick steering (EventSystem::SetStickInput); the mouse and fingers into Input's
// pointer state and EventSystem pointers for the on-screen controls (the wheel too); a gamepad's A button or
// right trigger into the boost key (Space); focus and minimising into Engine::ApplicationFocus /
// ApplicationPause; F11 into fullscreen. Positions become pixels from the drawable area's lower-left corner.
class SdlInput {
public:
    // All three must outlive this object.
    SdlInput(SdlWindow& window, engine::EventSystem& events, engine::Engine& engine);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Handle(const SDL_Event& event);

private:
    void OnKey(const SDL_KeyboardEvent& key);
    void OnMouseButton(const SDL_MouseButtonEvent& button);
    void OnMouseMotion(const SDL_MouseMotionEvent& motion);
    void OnMouseWheel(const SDL_MouseWheelEvent& wheel);
    void OnFinger(const SDL_TouchFingerEvent& finger);
    void OnWindow(const SDL_WindowEvent& window);
    void OnControllerAxis(const SDL_ControllerAxisEvent& axis);
    void OnControllerButton(const SDL_ControllerButtonEvent& button);
    void OnControllerAdded(int deviceIndex);
    void OnControllerRemoved(SDL_JoystickID id);
    // Sends the steering of the keys or the pad (the pad wins while pushed) and the boost key.
    void UpdateSteering();
    void UpdateBoost();
    void LoseFocus();
    engine::Vector2 MousePixels(int x, int y) const;

    SdlWindow& window;
    engine::EventSystem& events;
    engine::Engine& engine;
    std::vector<SDL_GameController*> controllers;
    engine::Vector2 pad;
    bool up = false, down = false, left = false, right = false;
    bool padBoost = false, triggerBoost = false, boosting = false;
    bool paused = false;
};

}  // namespace backends::sdl
