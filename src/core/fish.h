#pragma once

#include <optional>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/prefab.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"
#include "model/game_types.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class ParticleSystem;
class TextMesh;
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class Weapon;
class Mana;
class TestBoundingBox;
class BodyBoundingBox;

// The actor of a match: the player's fish, a bot or a boss. Owns identity, points, kills, sword level,
// growth, speed, immortality, death and its effects, dropped meat, respawn and the crown of the top three.
// The object's children follow the fixed order of the fish templates; ActivateChild relies on it.
class Fish final : public engine::Component {
public:
    // Time scale of the slow motion after the player's fish dies, and its length in real seconds.
    static constexpr float DEAD_TIME_SCALE = 0.1f;
    static constexpr float SLOW_MOTION_SECONDS = 2;
    // Growth from points is capped; a respawning bot never comes back larger than MAX_RESPAWN_SCALE.
    static constexpr int MAX_BONUS_SCALE = 200;
    static constexpr float MAX_RESPAWN_SCALE = 400;
    static constexpr int MAX_LEVEL = 2;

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

    // Parts found when the fish starts.
    engine::Ref<engine::Transform> boneUp;
    engine::Ref<engine::Transform> boneDown;
    engine::Ref<engine::SpriteRenderer> boneUpRenderer;
    engine::Ref<engine::SpriteRenderer> boneDownRenderer;
    engine::Ref<engine::TextMesh> pointText;  // bots and bosses
    engine::Ref<engine::Collider2D> weaponCollider;
    engine::Coroutine immortalRoutine;
    float tempX = 0;  // sword mount point in the fish's local units
    float tempY = 0;
    int myChildAmount = 0;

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
    // Refills the pool; gains are multiplied by earnManaRatio, losses are not.
    void EarnMana(float value);
    // Adds points; the player's fish also grows by a tenth of its points (at most MAX_BONUS_SCALE) and
    // announces its total (UpdatePoint).
    void EarnPoint(int value);
    // Scales the fish to baseScale + bonusScaleValue, keeping its facing, and announces it
    // (UpdateFishScale). Bosses never change size.
    void UpdateSize(int bonusScaleValue);
    // This fish killed `enemy`: counts, scores, stacks the head or levels up.
    void KilledEnemy(Fish& enemy);
    // Bigger sword (heads cleared, new hit area) up to MAX_LEVEL; the player's view widens with it.
    void LevelUp();
    // Dies: sword off, children swapped for the death effect, meat dropped, FishDead raised; then the
    // player's slow motion and delayed death, or a bot's respawn delay. Callers check IsDead first.
    void Dead();
    // Comes back after a death: a bot at a new place and size; immortal, full mana, heads cleared.
    void ReSpawn();
    // Boost on (isSlide) or off.
    void UpdateSpeed(float value, bool isSlide);
    void UpdateSpeedUpLocalScale(engine::Vector3 targetScale);
    void ActivateMagnet(bool toActive, float radius);
    // (Re)starts immortality for `time` seconds; the body collider blinks off for a frame at the end.
    void Immortal(float time);
    // Shows the alive children (isActive) or only the death effect; the magnet is left alone.
    void ActivateChild(bool isActive);
    // Throws a star to the right and restarts the star timer; no star without shurikenPrefab.
    void ThrowShuriken();
    // Asks the camera for the view size of the current level (1400 + 500 x level, over 3 s).
    void UpdateCameraSize();

    // Hub handlers (subscribed at start).
    // Puts the crown of ranks 1..3 on this fish (rank 1 the biggest), or takes it off.
    void OnUpdateRank(Fish& fish, int rank);
    // Shows "+point" floating up from this fish's death effect when `enemy` is this fish.
    void OnShowPoint(int point, Fish& enemy);
    // The player's fish was revived: it comes back after the respawn delay.
    void OnRevive();
    void OnGodlike();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResetState();
    void StartAsPlayer();
    void StartAsBot();
    void StartAsBoss();
    void ShowIdentity();
    engine::Routine CentreShield();
    void AddBooster();
    void PlayDeadEff();
    void PlayUpperBone(float sign);
    void PlayLowerBone(float sign);
    void DropMeat();
    void UpdateSizeRespawn();
    // The sword's trigger collider; looked up again when the one found before has been replaced.
    engine::Collider2D* WeaponCollider();
    // The body's hit area (on the first child of the body skeleton), or null.
    engine::Collider2D* BodyCollider() const;
    // A point in the body art's units carried into this fish's local units.
    engine::Vector3 BodyToLocal(engine::Vector2 artPoint) const;
    float FacingSign() const;

    engine::Routine MountSword();
    engine::Routine ImmortalFor(float time);
    engine::Routine DelayPlayerDead();
    engine::Routine RespawnDelay();
    engine::Routine ShowCrown(std::string crown);
    engine::Routine WaitForBody();
    void EndSlowMotion();

    engine::Subscriptions subscriptions;
    engine::Coroutine crownRoutine;
    // The crown skin last asked for ("" for none), shown or waiting for the body; none before the first rank.
    std::optional<std::string> crownAsked;
    bool slowMotion = false;  // the player's death slowed the game and it is not restored yet
};

}  // namespace game
