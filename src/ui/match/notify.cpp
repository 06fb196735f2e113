/*
 * Runs the banner's whole cycle on GameController::showNotiEvent: 1 s down, 0.5 s still, 1 s up.
 * The way out is started by the completion of the way in.
 */
#include "ui/match/notify.h"

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"

namespace game {

using namespace engine;

namespace {
constexpr float MOVE_SECONDS = 1;
constexpr float STAY_SECONDS = 0.5f;
}  // namespace

void Notify::Start() {
    subscriptions.Add(GameController::showNotiEvent, [this] { OnShowNotify(); });
}

void Notify::OnDestroy() { subscriptions.Clear(); }

void Notify::OnShowNotify() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return;
    showTween.Kill();
    rect->SetAnchoredPosition({0, HIDDEN_Y});
    Ref<Notify> self = this;
    showTween = Tween::AnchorMove(*rect, {0, SHOWN_Y}, MOVE_SECONDS).OnComplete([self] {
        auto* r = self ? dynamic_cast<RectTransform*>(&self->transform()) : nullptr;
        // Kept in the same handle, so a new notice can also cut the wait or the way out.
        if (r) self->showTween = Tween::AnchorMove(*r, {0, HIDDEN_Y}, MOVE_SECONDS).SetDelay(STAY_SECONDS);
    });
}

}  // namespace game
