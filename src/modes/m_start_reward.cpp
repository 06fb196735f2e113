/*
 * Turns one race reward into a fish or a booster at Start and handles its being eaten. Start
 * branches on myType, and OnTriggerEnter2D branches the same way once a PlayerMBonus touches the
 * collider. The collider's enabled state doubles as the not-yet-eaten flag. boosterTypeInt, drawn
 * when the icon is chosen, is also what eating adds to MainModel::gotBoost, so icon and prize
 * agree.
 */
#include "modes/m_start_reward.h"

#include <string>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/time/random.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "modes/player_m_bonus.h"
#include "services/sound_manager.h"

namespace game {

using namespace engine;

void MStartReward::Start() {
    if (myType == MStartRewardType::Fish)
        StartCoroutine(ShowFish());
    else
        ShowBooster();
}

// The bubble sits on the body, so the two go together when the fish is eaten.
Routine MStartReward::ShowFish() {
    if (booster) booster->SetActive(false);
    if (!fishSkeleton) co_return;
    if (bubbleEff) Instantiate(bubbleEff, fishSkeleton->transform());
    while (fishSkeleton && !fishSkeleton->skeleton()) co_await NextFrame();
    // The upper bound of Range is exclusive, so FISH_SKINS + 1 gives 1 to 22. The Ref is tested
    // again because the skeleton may be gone after the wait.
    if (fishSkeleton) GameExtension::SetSkin(*fishSkeleton, std::to_string(Random::Range(1, FISH_SKINS + 1)));
}

void MStartReward::ShowBooster() {
    if (fishSkeleton) fishSkeleton->gameObject().SetActive(false);
    if (booster) booster->SetActive(true);
    // Draws 0 to 2 for the three sprites; the number serves as both the sprite index and the
    // BoosterType value.
    boosterTypeInt = Random::Range(0, static_cast<int>(boosterSprites.size()));
    if (boosterRenderer) boosterRenderer->sprite = boosterSprites[static_cast<size_t>(boosterTypeInt)];
}

void MStartReward::OnTriggerEnter2D(Collider2D& other) {
    PlayerMBonus* eater = other.GetComponentInParent<PlayerMBonus>();
    if (!eater || !myCollider || !myCollider->enabled()) return;
    // Switched off before the reward is handled, so a second contact fails the test above and the
    // reward counts once.
    myCollider->SetEnabled(false);
    GameController::GetMinigameStartReward();
    if (myType == MStartRewardType::Fish)
        EatFish(*eater);
    else
        EatBooster();
}

void MStartReward::EatFish(PlayerMBonus& eater) {
    if (boneObject) Instantiate(boneObject, transform().position());
    SoundManager::PlaySound(GameConstant::AUDIO_INGAME_CLASH_1);
    if (fishSkeleton) fishSkeleton->gameObject().SetActive(false);
    if (hitEff) hitEff->Play();
    eater.EatFishReward();
    StartCoroutine(DestroyLater());
}

void MStartReward::EatBooster() {
    SoundManager::PlaySound(GameConstant::AUDIO_BOOSTER_COLLECT);
    MainModel::gotBoost.push_back(static_cast<BoosterType>(boosterTypeInt));
    if (booster) booster->SetActive(false);
}

Routine MStartReward::DestroyLater() {
    co_await WaitForSeconds(EATEN_SECONDS);
    Destroy(gameObject());
}

}  // namespace game
