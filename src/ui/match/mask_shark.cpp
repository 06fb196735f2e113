/*
 * Slides two jaws over the screen or off it when MainController::showMaskEvent fires, then hands
 * the same direction and ad name on to GameController::MaskMoveComplete. Start works out the
 * hidden positions before it subscribes, because OnShowHide reads them. Both jaws share one delay
 * and duration, so the bottom one's completion alone starts Report.
 */
#include "ui/match/mask_shark.h"

#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/tween/tween.h"
#include "model/main_model.h"
#include "services/app_open_ad_manager.h"

namespace game {

using namespace engine;

namespace {
constexpr float MOVE_SECONDS = 0.5f;
constexpr float OPEN_DELAY = 0.5f;
constexpr float CLOSED_SETTLE = 0.5f;
constexpr float OPENED_SETTLE = 0.1f;

void PlaceY(RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }
}  // namespace

void MaskShark::Start() {
    topHidePos = topShowPos + deltaPos;
    bottomHidePos = bottomShowPos - deltaPos;
    if (topImgae) PlaceY(*topImgae, topHidePos);
    if (bottomImage) PlaceY(*bottomImage, bottomHidePos);
    subscriptions.Add(MainController::showMaskEvent,
                      [this](bool toShow, const std::string& adsName) { OnShowHide(toShow, adsName); });
    if (opensAtStart) OnShowHide(false, "");
}

void MaskShark::OnDestroy() { subscriptions.Clear(); }

void MaskShark::OnShowHide(bool toShow, const std::string& adsName) {
    if (toShow) {
        MainModel::loseCounter += 1;
        AppOpenAdManager::ResumeFromAds = true;  // the coming ad is no return to the app
    }
    if (!topImgae || !bottomImage) return;
    // Both jaws are first put at the start of the run, so the move covers the full deltaPos
    // wherever they were left.
    PlaceY(*topImgae, toShow ? topHidePos : topShowPos);
    PlaceY(*bottomImage, toShow ? bottomHidePos : bottomShowPos);
    // Closing: 0 + 0.5 + 0.5 = 1 s until the report; opening: 0.5 + 0.5 + 0.1 = 1.1 s.
    const float delay = toShow ? 0 : OPEN_DELAY;
    const float settle = toShow ? CLOSED_SETTLE : OPENED_SETTLE;
    auto move = [&](RectTransform& jaw, float y) {
        return Tween::AnchorMove(jaw, {jaw.anchoredPosition().x, y}, MOVE_SECONDS)
            .SetDelay(delay)
            .SetEase(Ease::Linear);
    };
    move(*topImgae, toShow ? topShowPos : topHidePos);
    Ref<MaskShark> self = this;
    move(*bottomImage, toShow ? bottomShowPos : bottomHidePos).OnComplete([self, toShow, adsName, settle] {
        if (self) self->StartCoroutine(self->Report(toShow, adsName, settle));
    });
}

// adsName is a copy, since the coroutine outlasts the call that started it.
Routine MaskShark::Report(bool toShow, std::string adsName, float settle) {
    co_await WaitForSeconds(settle);
    GameController::MaskMoveComplete(toShow, adsName);
}

}  // namespace game
