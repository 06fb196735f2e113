#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace game {

// A background decoration drifting across the sea: it glides to `targetXPos` in 15 s, jumps back to where
// it started, rests 5 to 14 seconds of real time and drifts again, for ever.
class BackgroundDecor final : public engine::Component {
public:
    static constexpr float DRIFT_SECONDS = 15;
    static constexpr int MIN_PAUSE_SECONDS = 5;
    static constexpr int MAX_PAUSE_SECONDS = 14;

    float targetXPos = 0;  // scene
    engine::Vector3 basePos;
    engine::Coroutine moveRoutine;

protected:
    void Start() override;

private:
    void Drift();
    void OnDriftEnd();
    engine::Routine PauseThenDrift();
};

}  // namespace game
