/*
 * Shows the win counters held in MainModel as two fill bars, a label and a button. Waking sets the
 * bars at once, while a later progress event slides them over FILL_SECONDS; both paths then try to
 * book the unlock. The widget keeps no count of its own, so each refresh reads MainModel afresh.
 */
#include "ui/menu/map_unlock_process.h"

#include <algorithm>
#include <string>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/storage/player_prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "services/tracking_manager.h"

namespace game {

using namespace engine;

namespace {

void FillTo(Ref<Image> image, float target) {
    if (!image) return;
    // The lambdas hold their own Ref and test it again on each call, because the tween runs on
    // after FillTo has returned and the image may be gone by then.
    Tween::Fill([image] { return image ? image->fillAmount() : 0.0f; },
                [image](float v) {
                    if (image) image->SetFillAmount(v);
                },
                target, MapUnlockProcess::FILL_SECONDS)
        .SetLink(image->gameObject());
}

}  // namespace

bool MapUnlockProcess::Reached() { return MainModel::winCounter >= MainModel::winToUnlockMap; }

float MapUnlockProcess::GetFraction(int dir) {
    // With 3 wins of 10, dir 1 gives 0.3 and -1 gives 0.7. The double keeps the division from
    // being an integer one, and a need of zero or less is caught before dividing.
    const double needed = static_cast<double>(MainModel::winToUnlockMap);
    const double done = needed <= 0 ? 1.0 : std::clamp(MainModel::winCounter / needed, 0.0, 1.0);
    return static_cast<float>(dir == 1 ? done : 1.0 - done);
}

void MapUnlockProcess::Awake() {
    ShowCount();
    if (topProcess) topProcess->SetFillAmount(GetFraction(-1));
    if (bottomProcess) bottomProcess->SetFillAmount(GetFraction(1));
    subscriptions.Add(GameController::updateMapProcessEvent, [this] { OnUpdateProcess(); });
    if (getButton) subscriptions.Add(getButton->onClick, [this] { OnClick(); });
    BookUnlock();
}

void MapUnlockProcess::OnDestroy() { subscriptions.Clear(); }

void MapUnlockProcess::ShowCount() {
    if (getButton) getButton->interactable = Reached();
    if (processText)
        processText->text =
            std::to_string(MainModel::winCounter) + "/" + std::to_string(MainModel::winToUnlockMap);
}

void MapUnlockProcess::OnUpdateProcess() {
    ShowCount();
    FillTo(topProcess, GetFraction(-1));
    FillTo(bottomProcess, GetFraction(1));
    BookUnlock();
}

// Once: the unlock is reported and saved the first time the wins are in.
void MapUnlockProcess::BookUnlock() {
    if (!Reached() || MainModel::unlockedMap) return;
    TrackingManager::UnlockMap();
    PlayerPrefController::SetUnlockMap();
    PlayerPrefs::Save();
    // Read back from the prefs instead of being set to true; once it is true, the guard above
    // stops a second report.
    MainModel::unlockedMap = PlayerPrefController::GetUnlockMap() == 1;
}

void MapUnlockProcess::OnClick() {
    // Tested here as well as through `interactable`, since this method is public and can be called
    // without the button.
    if (Reached()) GameController::ShowNotice();
}

}  // namespace game
