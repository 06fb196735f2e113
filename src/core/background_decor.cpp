#include "core/background_decor.h"

#include "engine/object/game_object.h"
#include "engine/render/frame_drawing.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace game {

void BackgroundDecor::Start() {
    basePos = transform().position();
    Drift();
}

// Only the picture sees the decor glide: where frames are never drawn the drift keeps its time (its end
// starts the rest, which draws the next pause from the match's random numbers) and the decor stays put.
void BackgroundDecor::Drift() {
    Transform& t = transform();
    const bool shown = FrameDrawing::FramesDrawn();
    Tween::To([&t] { return t.position().x; },
              [&t, shown](float x) {
                  if (!shown) return;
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
