#include "core/background_decor.h"

#include "engine/object/game_object.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace game {

void BackgroundDecor::Start() {
    basePos = transform().position();
    Drift();
}

void BackgroundDecor::Drift() {
    Transform& t = transform();
    Tween::To([&t] { return t.position().x; },
              [&t](float x) {
                  Vector3 p = t.position();
                  t.SetPosition({x, p.y, p.z});
              },
              targetXPos, DRIFT_SECONDS)
        .SetLink(gameObject())
        .OnComplete([this] { OnDriftEnd(); });
}

void BackgroundDecor::OnDriftEnd() {
    StopCoroutine(moveRoutine);
    transform().SetPosition({basePos.x, basePos.y, 0});
    moveRoutine = StartCoroutine(PauseThenDrift());
}

Routine BackgroundDecor::PauseThenDrift() {
    co_await WaitForSecondsRealtime(
        static_cast<float>(Random::Range(MIN_PAUSE_SECONDS, MAX_PAUSE_SECONDS + 1)));
    Drift();
}

}  // namespace game
