#include "core/coin_particle.h"

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/render/particle_system.h"
#include "model/game_constant.h"
#include "services/sound_manager.h"

using namespace engine;

namespace game {

// The rain is the particle system on the same object unless the scene names another (a template adds this
// component before it can set the field, so Awake looks for it).
void CoinParticle::Awake() {
    if (!myParticle) myParticle = gameObject().GetComponent<ParticleSystem>();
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
