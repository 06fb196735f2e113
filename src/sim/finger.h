#pragma once

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace game {

// The career's finger on the screen: it presses a button down and up over it, as a touch does, and only
// once a person's reaction time has passed since its last press (or since it was told to wait), counted in
// real seconds, since the menus and the end of a match run on real time.
class Finger {
public:
    explicit Finger(float reactionSeconds) : reaction(reactionSeconds) {}

    // Once a frame.
    void Tick();
    bool ready() const { return idle >= reaction; }
    // Presses `button` when ready and the button can be clicked; true when it did.
    bool Press(engine::Button* button);
    // A new screen came up: look at it for a reaction time first.
    void Wait() { idle = 0; }

    // Whether `component` is on screen (it exists and its object is active in the hierarchy).
    static bool Shown(const engine::Component* component);

private:
    float reaction;
    float idle = 0;
};

}  // namespace game
