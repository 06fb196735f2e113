#pragma once

#include <array>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

// The row of three treasure keys that shows for a few seconds when a key is picked up: the keys held are
// lit, the others dimmed; the newest key sparkles when the flying key lands on it.
class TreasureKeyDisplay : public engine::Component {
public:
    // Key slots; child 0 of each is a second image tinted with it. Set in the scene.
    std::array<engine::Ref<engine::Image>, 3> keys;
    float showTime = 3;
    engine::Ref<engine::GameObject> keyContainer;  // the row itself; hidden when idle
    engine::Ref<engine::ParticleSystem> eff;       // played on the newest key; optional

    // Shows the row for showTime seconds (restarting the wait), lit to MainModel::keyTreasure.
    void OnUpdateKeys(bool beforeAddKey);
    // The flying key landed: the row stays longer and the newest key sparkles.
    void OnKeyMoveComplete();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowKeys();

    engine::Coroutine showKeysRoutine;
    engine::Subscriptions subscriptions;
};

}  // namespace game
