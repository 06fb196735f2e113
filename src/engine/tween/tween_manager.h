#pragma once

#include <memory>
#include <vector>

#include "engine/engine_subsystem.h"

namespace engine {

class GameObject;
class TweenCore;

// Owns the running top-level tweens and moves them in the frame's tween phase (after routines, before
// physics and LateUpdate). Ended tweens are dropped after the phase; tweens started during it (from a
// tween callback) make their first move in the next frame's phase.
class TweenManager : public EngineSubsystem<TweenManager> {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new top-level tween; a null one is ignored.
    void Add(std::shared_ptr<TweenCore> tween);
    // The tween phase: scaled tweens move by `deltaTime`, unscaled ones by `unscaledDeltaTime`.
    void Advance(float deltaTime, float unscaledDeltaTime);
    // Kills the top-level tweens linked to `target` (completing them first with `complete`); returns how
    // many.
    int Kill(const GameObject& target, bool complete = false);
    // Top-level tweens that have not ended, paused and delayed ones included; nested ones are not counted.
    int activeCount() const;

private:
    // Keeps the list's storage from growing frame by frame in a busy scene.
    static constexpr size_t RESERVED = 256;

    std::vector<std::shared_ptr<TweenCore>> tweens;
};

}  // namespace engine
