#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Collider2D;
}

namespace game {

// The bonus race's finish: the first time the player's race fish touches it, it switches its trigger off
// and raises GameController::ReachFinishLine. Anything else crossing it (a drifting reward) ends nothing.
class FinishLine : public engine::Component {
public:
    engine::Ref<engine::Collider2D> myCollider;  // scene

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
