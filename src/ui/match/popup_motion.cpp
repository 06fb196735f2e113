/*
 * Both motions are scale tweens in unscaled time, so they play even while game time stands still;
 * PopIn zeroes the scale first, so every opening grows from nothing.
 */
#include "ui/match/popup_motion.h"

#include "engine/object/transform.h"
#include "engine/tween/tween.h"

namespace game {

using namespace engine;

void PopupMotion::PopIn(Transform& popup) {
    popup.SetLocalScale({0, 0, 1});
    Tween::Scale(popup, 1.0f, SECONDS).SetEase(Ease::OutBack).SetUpdate(true);
}

void PopupMotion::PopOut(Transform& popup, std::function<void()> done) {
    Tween::Scale(popup, 0.0f, SECONDS).SetEase(Ease::InBack).SetUpdate(true).OnComplete(std::move(done));
}

}  // namespace game
