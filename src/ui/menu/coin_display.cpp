/*
 * Keeps a text on the coin total, jumping to it when enabled and counting to it on a coin event.
 * Show is the one place that writes the number, and it also stores it in lastCoinValue, where the
 * next count begins.
 */
#include "ui/menu/coin_display.h"

#include <cmath>
#include <string>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "model/main_model.h"

namespace game {

using namespace engine;

void CoinDisplay::OnEnable() {
    // A count still running would overwrite the total shown here.
    updateCoinTween.Kill();
    Show(MainModel::totalCoin);
}

void CoinDisplay::Start() {
    Show(MainModel::totalCoin);
    subscriptions.Add(MainController::updateCoinEvent, [this](int value) { OnUpdateCoin(value); });
}

void CoinDisplay::OnDestroy() { subscriptions.Clear(); }

void CoinDisplay::Show(int coins) {
    lastCoinValue = coins;
    if (coinText) coinText->text = std::to_string(coins);
}

// The target is the stored total, whatever the delta was, so quick changes end on the right number.
void CoinDisplay::OnUpdateCoin(int) {
    // Stopped before the new one starts, so two counts never write the text together: cut at 120
    // on the way from 100 to 150, the next starts from 120.
    updateCoinTween.Kill();
    const auto from = static_cast<float>(lastCoinValue);
    Ref<CoinDisplay> self = this;
    auto counted = std::make_shared<float>(from);
    updateCoinTween = Tween::To([counted] { return *counted; },
                                [self, counted](float v) {
                                    *counted = v;
                                    if (self) self->Show(static_cast<int>(std::lround(v)));
                                },
                                static_cast<float>(MainModel::totalCoin), COUNT_SECONDS)
                          .SetEase(Ease::Linear)
                          .SetLink(gameObject());
}

}  // namespace game
