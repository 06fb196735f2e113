#include "core/coin_particle.h"

#include "core/main_controller.h"
#include "engine/render/particle_system.h"
#include "model/game_constant.h"
#include "services/sound_manager.h"

using namespace engine;

namespace game {

void CoinParticle::Awake() {
    if (myParticle)
        subscriptions.Add(myParticle->stoppedEvent, [] { MainController::CoinParticleComplete(); });
}

void CoinParticle::OnDestroy() { subscriptions.Clear(); }

void CoinParticle::OnClaimCoin(int value) {
    if (value <= 0 || !myParticle) return;
    myParticle->Play();
    SoundManager::PlaySound(GameConstant::AUDIO_COIN_CLAIM_RAIN);
}

}  // namespace game
