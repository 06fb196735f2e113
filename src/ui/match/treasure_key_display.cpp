/*
 * Two game events drive the key row: one lights it and starts a timed hide, the other does the
 * same and then moves the particle effect onto the newest key. Both handlers read the count from
 * MainModel::keyTreasure, not from the event, so it must be up to date before they run.
 */
#include "ui/match/treasure_key_display.h"

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "model/main_model.h"

namespace game {

using namespace engine;

namespace {
constexpr float LIT = 1;
constexpr float DIMMED = 0.4f;

void SetAlpha(Image& image, float alpha) { image.color.a = alpha; }
}  // namespace

void TreasureKeyDisplay::Start() {
    subscriptions.Add(GameController::displayTreasureKeyEvent, [this](bool before) { OnUpdateKeys(before); });
    subscriptions.Add(GameController::keyMoveCompleteEvent, [this] { OnKeyMoveComplete(); });
}

void TreasureKeyDisplay::OnDestroy() { subscriptions.Clear(); }

void TreasureKeyDisplay::OnUpdateKeys(bool) {
    // If the older routine kept running, its wait would end first and hide the row before the new
    // showTime is over.
    if (showKeysRoutine) StopCoroutine(showKeysRoutine);
    showKeysRoutine = StartCoroutine(ShowKeys());
}

Routine TreasureKeyDisplay::ShowKeys() {
    if (keyContainer) keyContainer->SetActive(true);
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        Image* key = keys[static_cast<size_t>(i)].get();
        if (!key) continue;
        // With keyTreasure at 2, slots 0 and 1 get alpha 1 and slot 2 gets 0.4.
        float alpha = i < MainModel::keyTreasure ? LIT : DIMMED;
        SetAlpha(*key, alpha);
        if (key->transform().childCount() > 0)
            if (auto* inner = key->transform().GetChild(0).gameObject().GetComponent<Image>())
                SetAlpha(*inner, alpha);
    }
    co_await WaitForSeconds(showTime);
    if (keyContainer) keyContainer->SetActive(false);
}

void TreasureKeyDisplay::OnKeyMoveComplete() {
    OnUpdateKeys(false);
    // Keys fill from slot 0, so the newest of 2 keys is in slot 1; a count of 0 gives -1 and no
    // effect plays.
    int newest = MainModel::keyTreasure - 1;
    if (!eff || newest < 0 || newest >= static_cast<int>(keys.size()) || !keys[static_cast<size_t>(newest)])
        return;
    eff->Stop();
    eff->transform().SetParent(&keys[static_cast<size_t>(newest)]->transform(), false);
    eff->transform().SetLocalPosition({0, 0, 0});
    eff->Play();
}

}  // namespace game
