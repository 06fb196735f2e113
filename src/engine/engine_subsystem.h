#pragma once

namespace engine {

class Engine;

// Ends the program with one stderr line: part of the engine was used while no Engine runs.
[[noreturn]] void AbortWithoutEngine();

// Gives a part of the engine (the clock, routines, tweens, physics, audio, scenes) static access to the
// instance the running Engine owns, so its static facades and its components reach it without knowing the
// Engine or the other parts. The Engine installs its own members when it starts and clears them when it
// ends; other instances (a mixer or a tween manager a test makes by itself) are never current.
template <class T>
class EngineSubsystem {
public:
    // The running engine's instance; aborts with one stderr line when no Engine runs.
    static T& Current() {
        if (!current) AbortWithoutEngine();
        return *current;
    }
    static bool HasCurrent() { return current != nullptr; }

private:
    friend class Engine;
    static inline T* current = nullptr;
};

}  // namespace engine
