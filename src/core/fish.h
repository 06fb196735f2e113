#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/prefab.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "model/game_types.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class ParticleSystem;
class TextMesh;
class Collider2D;
}  // namespace engine

namespace game {

class Weapon;
class Mana;
class TestBoundingBox;
class BodyBoundingBox;

// The actor of a match: the player's fish, a bot or a boss. Owns identity, points, kills, sword level,
// growth, speed, immortality, death and its effects, dropped meat, respawn and the crown of the top three.
class Fish : public engine::Component {
public:
    // Scene values (set by the template).
    FishType myType = FishType::Fish_1;
    int mySwordType = 1;
    float baseMovementSpeed = 1000;
    bool isPlayer = false;
    bool isBoss = false;
    float delaySpawnTime = 3;
    float reduceManaSpeed = 20;
    float immortalTime = 3;
    float earnManaRatio = 1;

    // Parts of the fish object, wired by the template.
    engine::Ref<Weapon> myWeapon;
    engine::Ref<engine::GameObject> magnet;
    engine::Ref<engine::GameObject> deadEff;
    engine::Ref<engine::ParticleSystem> levelUpEff;  // optional
    engine::Ref<engine::SkeletonAnimation> myBodySkeleton;
    engine::Ref<engine::SpriteRenderer> myShield;
    engine::Ref<engine::ParticleSystem> mySpeedUpEff;
    engine::Ref<engine::ParticleSystem> myBubbleEff;
    engine::Ref<engine::TextMesh> myNameText;
    engine::Ref<TestBoundingBox> myWeaponBoundingBox;
    engine::Ref<BodyBoundingBox> bodyBoundingBox;
    engine::Prefab meatPrefab;
    engine::Prefab shurikenPrefab;  // optional

    // State.
    int level = 0;
    float movementSpeed = 0;
    engine::Ref<Mana> myMana;
    engine::SpriteRef head;
    bool isDead = false;
    bool isImmotal = false;
    int killedInLevel = 0;
    int killed = 0;
    int myPoint = 0;
    std::string myName;
    std::string myRegion;
    float baseScale = 1;
    int live = 0;
    bool hasShuriken = false;
    bool bonusShield = false;
    bool sliding = false;
    float shurikenTimer = 0;

    // Properties.
    bool IsBoss() const { return isBoss; }
    bool IsDead() const { return isDead; }
    bool IsImmortal() const { return isImmotal; }
    bool IsPlayer() const { return isPlayer; }
    float BaseScale() const { return baseScale; }
    float BaseMovementSpeed() const { return baseMovementSpeed; }
    // Sets the base speed and raises the current speed to it when lower.
    void SetBaseMovementSpeed(float value);
    int Killed() const { return killed; }
    // Sets the kill total; the player's fish announces it (UpdatePlayerKill).
    void SetKilled(int value);
    engine::SpriteRef GetHead() const { return head; }
    const std::string& GetName() const { return myName; }
    int GetPoint() const { return myPoint; }
    // Ordering by points: 1 when other is absent, else the comparison of myPoint with other's.
    int CompareTo(const Fish* other) const;

    // Pickups and kills.
    void EarnMana(float value);
    void EarnPoint(int value);
    // This fish killed `enemy`: counts, scores, stacks the head or levels up.
    void KilledEnemy(Fish& enemy);
    void Dead();
    // Boost on (isSlide) or off.
    void UpdateSpeed(float value, bool isSlide);
    void UpdateSpeedUpLocalScale(engine::Vector3 targetScale);
    void ActivateMagnet(bool toActive, float radius);
    // (Re)starts immortality for `time` seconds; the body collider blinks off for a frame at the end.
    void Immortal(float time);
    // Asks the camera for the view size of the current level (1400 + 500 x level, over 3 s).
    void UpdateCameraSize();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Implementation detail of the behaviour; see fish.cpp.
    engine::Subscriptions subscriptions;
};

}  // namespace game
