#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Button;
class GameObject;
class SkeletonGraphic;
class Transform;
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
    // The glow behind the boss, turning for as long as the offer shows; may be missing.
    engine::Ref<engine::Transform> light;

    void GetOnClick();
    void CloseOnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowBoss();
    void OnGetBoss();
    void SetButtonsLocked(bool locked);
    void TurnLight();

    engine::Subscriptions subscriptions;
    bool decided = false;  // claimed or closed: the offer is on its way out
    engine::TweenHandle lightTurn;
};

}  // namespace game
