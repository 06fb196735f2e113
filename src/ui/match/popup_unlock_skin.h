#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Button;
class GameObject;
class SkeletonGraphic;
}  // namespace engine

namespace game {

// The skins and swords a match has just unlocked, one frame per track (head, boss, level) presented one
// after another under a rotating light with the skin's boost, and all of them owned at once for the
// rewarded ad "GET_ALL_SKIN". It waits behind the results (scale 0) until they show it.
class PopupUnlockSkin : public engine::Component {
public:
    // Each frame has a child "light" (the rotating glow) and a child "text" (the boost's description).
    engine::Ref<engine::GameObject> headFishFrame;
    engine::Ref<engine::GameObject> bossFishFrame;
    engine::Ref<engine::GameObject> levelFishFrame;
    engine::Ref<engine::SkeletonGraphic> headFishSkeleton;
    engine::Ref<engine::SkeletonGraphic> bossFishSkeleton;
    engine::Ref<engine::SkeletonGraphic> levelFishSkeleton;
    // The head frame's sword, when the head reward is a sword.
    engine::Ref<engine::SkeletonGraphic> weaponSkeleton;
    engine::Ref<engine::Button> getSkinButton;
    // The results close the popup with it (set in the scene).
    engine::Ref<engine::Button> closeButton;

    // The frames being presented, in the order head, boss, level.
    std::vector<engine::Ref<engine::GameObject>> toShowList;
    int rewardType = 0;
    int rewardBossType = 0;
    int rewarLevelType = 0;
    int randProduct = 0;
    // The frames shown stand side by side `frameGap` apart on a wide panel, one under another `tallFrameGap`
    // apart on a tall one (an upright phone), centred on `framesAt` (`tallFramesAt`) in their panel.
    float frameGap = 450;
    float tallFrameGap = 540;
    engine::Vector2 framesAt{0, 70};
    engine::Vector2 tallFramesAt{0, 70};

    // Presents a frame for every non-zero reward type (`randProduct` 1: the head reward is a sword).
    void Show(int randProduct, int rewardType, int rewardBossType, int rewarLevelType);
    // Shrinks away, then goes behind the results.
    void Hide();
    void GetSkinOnClick();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine PresentFrames();
    // Lines up the frames being presented across or down their panel, as its shape asks.
    void PlaceFrames();
    void PresentFrame(engine::GameObject& frame, int type, bool describe);
    void SetSkins();
    void SetFocus(bool on);
    void OnAdsDone();

    std::array<engine::TweenHandle, 3> lightTweens;
    engine::Coroutine presenting;
    engine::Subscriptions subscriptions;
};

}  // namespace game
