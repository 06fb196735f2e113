#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The boss views of a scene: in the arena it opens on the offer of the boss just freed, elsewhere (the
// menu) on the collection; a claimed boss turns the offer into the collection.
class BossCollection : public engine::Component {
public:
    static constexpr int ARENA_SCENE = 3;

    engine::Ref<engine::GameObject> popupGetBoss;  // set in the scene
    engine::Ref<engine::GameObject> collection;    // set in the scene

    void ShowCollection();

protected:
    void OnEnable() override;
};

}  // namespace game
