#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Button;
class GameObject;
class SkeletonGraphic;
}  // namespace engine

namespace game {

class BossCollection;

// At the end of a match in which the player freed a caged boss: that boss, offered for the rewarded ad
// "GET_BOSS". Claimed, it joins the collection (shown next); closed (possible after 2 s), it stays free.
class PopupGetBoss : public engine::Component {
public:
    engine::Ref<BossCollection> bossCollection;         // set in the scene
    engine::Ref<engine::SkeletonGraphic> bossSkeleton;  // set in the scene
    engine::Ref<engine::GameObject> closeButton;        // set in the scene (a Button on it)
    engine::Ref<engine::Button> getButton;              // set in the scene

    void GetOnClick();
    void CloseOnClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine ShowBoss();
    void OnGetBoss();

    engine::Subscriptions subscriptions;
};

}  // namespace game
