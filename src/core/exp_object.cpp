#include "core/exp_object.h"

#include "core/fish.h"
#include "core/fish_contact.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/time/time.h"
#include "model/game_constant.h"
#include "services/sound_manager.h"

using namespace engine;

namespace game {

void ExpObject::Update() {
    GameObject* pull = target.get();
    if (!pull) return;
    Vector3 from = transform().position();
    Vector3 toward = pull->transform().position() - from;
    float step = movementSpeed * Time::deltaTime();
    float distance = toward.magnitude();
    // The last step lands on the target instead of passing it.
    transform().SetPosition(distance <= step ? from + toward : from + toward * (step / distance));
}

void ExpObject::OnTriggerEnter2D(Collider2D& other) {
    Fish* fish = FishContact::BodyOwner(other);
    if (!fish || fish->IsDead()) return;
    Eaten(*fish);
}

void ExpObject::Eaten(Fish& fish) {
    fish.EarnMana(static_cast<float>(myValue));
    // Switched off before the match manager hears of it, so that it can show the point again at once.
    gameObject().SetActive(false);
    if (isMeat) {
        fish.EarnPoint(myValue);
        if (fish.IsPlayer()) SoundManager::PlaySound(GameConstant::AUDIO_INGAME_COLLECT_ITEM);
        // Meat is never shown again: it goes at the end of the frame instead of piling up switched off.
        Destroy(gameObject());
    } else {
        GameController::PointEaten(gameObject());
    }
}

}  // namespace game
