#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Fish;

// Something a fish eats for mana: a mana point, or (as Meat) a piece of a dead fish that also gives points.
// Eating happens on contact with a fish body (layer "Fish"); a magnet that catches it becomes its target and
// pulls it along every frame, also after it was eaten and shown again elsewhere.
class ExpObject : public engine::Component {
public:
    // Scene values.
    int myValue = 10;  // mana given (and, for meat, points)
    bool isMeat = false;
    float movementSpeed = 1000;  // pull speed toward the target, units per second

    // The magnet pulling it; null when none has caught it (or the magnet's fish has gone).
    engine::Ref<engine::GameObject> target;

    // Makes `obj` the object this pickup flies to from now on (the magnet, on contact).
    void SetTarget(engine::GameObject& obj) { target = obj; }

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // The fish gets what this pickup is worth; a mana point goes back to the match manager.
    void Eaten(Fish& fish);
};

}  // namespace game
