#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class CollectionItem;

// The boss collection: every collectable boss, lit when owned. In the arena it follows a claim, with a
// burst on the boss just won, and closing it goes on with the end of the match; in the menu it is a popup.
class PopupBossCollection : public engine::Component {
public:
    std::vector<engine::Ref<CollectionItem>> items;  // boss type order: item i shows type i + 1
    engine::Ref<engine::ParticleSystem> claimEff;    // may be missing
    // In the menu, the frame round the boss owned last (hidden while none is owned); may be missing.
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<engine::Button> closeButton;  // set in the scene
    bool isIngame = false;

    void CloseOnClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PlayClaimEffect();
    void MarkNewest();

    engine::Subscriptions subscriptions;
    bool closing = false;
};

}  // namespace game
