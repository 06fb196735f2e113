#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The multi-kill banner and announcer voice for a series of quick kills by the player.
class MultipleKillDisplay : public engine::Component {
public:
    // Banners in the order double, triple, quadra, penta, godlike (the order of MainModel.multiKillSounds);
    // each restarts its own ClipAnimation when shown. Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> multiText;

    // A kill series of `value` kills: nothing for a single kill; else the banner and voice of that series
    // length, the last banner (and GodLike) for every series that reaches it.
    void OnShow(int value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Shows one banner alone, its animation from the start.
    void ShowBanner(size_t index);

    engine::Subscriptions subscriptions;
};

}  // namespace game
