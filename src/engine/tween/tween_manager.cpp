#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/tween/tween_core.h"

namespace engine {

TweenManager::TweenManager() { tweens.reserve(RESERVED); }

// Tweens still running when the engine goes are dropped without callbacks.
TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) tweens.push_back(std::move(tween));
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    // Indexing (not iterators) and a fixed count: callbacks may add tweens, which wait for the next phase.
    // Ended tweens stay in the list, alive, until the phase is over.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) tweens[i]->Tick(deltaTime, unscaledDeltaTime);
    std::erase_if(tweens, [](const auto& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::Kill(const GameObject& target, bool complete) {
    int killed = 0;
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore& t = *tweens[i];
        if (!t.IsActive() || t.IsNested() || !t.IsLinkedTo(target)) continue;
        t.Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(),
                                          [](const auto& t) { return t->IsActive() && !t->IsNested(); }));
}

}  // namespace engine
