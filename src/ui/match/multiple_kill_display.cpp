/*
 * Turns the length of a kill series, received through GameController::showKillEffEvent, into an
 * index shared by the banner list and the sound list.
 */
#include "ui/match/multiple_kill_display.h"

#include "core/game_controller.h"
#include "engine/render/clip_animation.h"
#include "model/main_model.h"
#include "services/sound_manager.h"

using namespace engine;

namespace game {

void MultipleKillDisplay::Awake() {
    subscriptions.Add(GameController::showKillEffEvent, [this](int value) { OnShow(value); });
}

void MultipleKillDisplay::OnDestroy() { subscriptions.Clear(); }

void MultipleKillDisplay::OnShow(int value) {
    if (value <= 1 || multiText.empty()) return;
    // The first banner is the double kill; longer series than banners stay on the last one.
    size_t index = static_cast<size_t>(value - 2);
    size_t last = multiText.size() - 1;
    // With five banners, a series of 3 gives index 1; a series of 6 gives 4, the last; a series of
    // 9 gives 7 and is cut to 4.
    if (index >= last) {
        GameController::GodLike();
        index = last;
    }
    ShowBanner(index);
    // The two lists may differ in length; a banner without a sound shows silently.
    if (index < MainModel::multiKillSounds.size())
        SoundManager::PlaySound(MainModel::multiKillSounds[index], false, false);
}

void MultipleKillDisplay::ShowBanner(size_t index) {
    for (const Ref<GameObject>& banner : multiText)
        if (banner) banner->SetActive(false);
    GameObject* shown = multiText[index].get();
    if (!shown) return;
    shown->SetActive(true);
    if (auto* animation = shown->GetComponent<ClipAnimation>()) animation->Play();
}

}  // namespace game
