#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"

namespace engine {
class Collider2D;
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class Fish;

// A fish's sword: it decides on each contact with a fish body whether that fish dies and who gets the kill,
// shows the sword's skin for its type and level, and stacks the victims' heads along the blade. It sits two
// levels below its fish (fish > sword mount > sword); its hit area is on a child (TestBoundingBox).
class Weapon final : public engine::Component {
public:
    // Frames the player's fish survives a sword hit, so a bot killed by the player in the meantime
    // no longer kills it.
    static constexpr int PLAYER_KILL_DELAY_FRAMES = 3;

    engine::Prefab enemyHead;                           // one stacked head (a sprite); scene
    engine::Ref<engine::SkeletonAnimation> mySkeleton;  // the sword art; scene
    engine::Ref<Fish> myFish;                           // found at start
    bool isPlayer = false;
    std::vector<engine::Ref<engine::GameObject>> listHeadOn;  // in stacking order

    Fish* MyFish() const { return myFish.get(); }

    // Shows the skin "kiem_<type>_<level + 1>" and clears the heads.
    void UpdateSword(int level, int type);
    // Destroys every stacked head.
    void ClearHead();
    // Stacks one head with the picture `head`, half a head's width further along the blade than the last.
    void UpdateHead(engine::SpriteRef head);
    // Credits this sword's fish with the kill, then kills `otherFish`.
    void KillFish(Fish& otherFish);
    // Kills the player's fish PLAYER_KILL_DELAY_FRAMES frames from now, if neither fish has died by then.
    void DelayKillPlayer(Fish& otherFish);
    // The sword's hit area began touching `other` (forwarded by the hit area's TestBoundingBox): a fish
    // body that is alive, unshielded, not this sword's own and (for a boss) touched by the player's sword
    // dies; the player's fish after the delay.
    void OnSwordContact(engine::Collider2D& other);

protected:
    void Start() override;

private:
    engine::Routine KillPlayerLater(engine::Ref<Fish> player);
};

}  // namespace game
