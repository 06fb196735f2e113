/*
 * Builds the player, the bots and the bosses from one prefab function, with the role choosing what
 * differs. The root carries Fish, Mana and the steering, and the helpers then hang the body, the
 * sword, the effects and, for fish the player does not steer, the observer below it, storing most
 * of those parts in fields of Fish. The body, sword, magnet and observer areas each get their own
 * layer but share the root's physics group. Art-sized children carry artScale, while the rest are
 * measured in the root's units.
 */
#include "scenes/prefabs/fish_template.h"

#include "art/skeleton_library.h"
#include "core/body_bounding_box.h"
#include "core/enemy_ai.h"
#include "core/fish.h"
#include "core/magnet.h"
#include "core/mana.h"
#include "core/observer.h"
#include "core/player.h"
#include "core/test_bounding_box.h"
#include "core/weapon.h"
#include "engine/object/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/animation_clip.h"
#include "engine/render/clip_animation.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "model/game_constant.h"
#include "scenes/prefabs/prefab_layer.h"
#include "scenes/prefabs/prefab_parts.h"

using namespace engine;

namespace game {

namespace {

// Drawing order of a fish's pictures, back to front.
constexpr int SHIELD_ORDER = 4;
// One above the shield, so the name and the points stay readable over it.
constexpr int LABEL_ORDER = 5;
// Serves both as the clip's length and as the time of its last keys, so the splash ends exactly
// with the clip.
constexpr float BLOOD_SECONDS = 0.6f;
// Labels over the sea: never smaller on screen than the UI's small print, with a dark rim of this share of
// their height.
constexpr float LABEL_MIN_CANVAS_SIZE = 28;
// A label of font size 10 gets a rim 0.7 wide.
constexpr float LABEL_OUTLINE_SHARE = 0.07f;
const std::string BONE = "bone";

// A trigger that follows `bone` of the skeleton above it, with the bone's scale.
void FollowBone(GameObject& object) {
    // The object has to sit below the skeleton it follows. Following the scale as well as the
    // position lets an animation that stretches the bone stretch the hit area too.
    BoneFollower& follower = object.AddComponent<BoneFollower>();
    follower.boneName = BONE;
    follower.followScale = true;
}

SkeletonAnimation& Skeletal(GameObject& object, std::shared_ptr<const SkeletonData> data,
                            const std::string& animation) {
    SkeletonAnimation& skeleton = object.AddComponent<SkeletonAnimation>();
    skeleton.skeletonDataAsset = std::move(data);
    skeleton.startingAnimation = animation;
    skeleton.loop = true;
    return skeleton;
}

TextMesh& Label(GameObject& object, float fontSize, Color color) {
    TextMesh& label = object.AddComponent<TextMesh>();
    label.fontSize = fontSize;
    label.color = color;
    label.sortingOrder = LABEL_ORDER;
    // The labels hang below the fish and would otherwise turn with it.
    label.upright = true;  // readable however the fish turns
    label.minCanvasSize = LABEL_MIN_CANVAS_SIZE;
    label.outline.width = fontSize * LABEL_OUTLINE_SHARE;
    return label;
}

// Particle sizes and speeds are in the units of the object they sit on: the trail, bubbles and level-up
// burst hang under the fish's root (one unit = the fish's size, 200 world units at base size), the hit
// burst under the death effect (art units, 15 world units each).

ParticleSystem& Trail(GameObject& object) {
    ParticleSystem& trail = object.AddComponent<ParticleSystem>();
    trail.playOnAwake = false;  // plays only while boosting
    trail.rateOverTime = 60;
    trail.startLifetime = 0.4f;
    trail.startSpeed = 0.2f;
    // In root units: 0.22 is 44 world units at base size. A particle moves 0.2 * 0.4 = 0.08 units
    // in its life, 16 world units, so the trail's length comes mostly from the fish swimming away
    // from it.
    trail.startSize = 0.22f;
    trail.startColor = {0.75f, 0.92f, 1.0f, 0.7f};
    trail.endSize = 0.3f;
    trail.shapeRadius = 0.08f;
    trail.shapeArc = 30;
    trail.sprite = Resources::LoadSprite("trail");
    object.transform().SetLocalRotation(180);  // streams out behind the fish
    return trail;
}

// Unlike the trail, this leaves playOnAwake at its default. At 3 a second and 1.6 seconds of life,
// about 5 bubbles are alive at once.
ParticleSystem& Bubbles(GameObject& object) {
    ParticleSystem& bubbles = object.AddComponent<ParticleSystem>();
    bubbles.rateOverTime = 3;
    bubbles.startLifetime = 1.6f;
    bubbles.startSpeed = 0.15f;
    bubbles.startSize = 0.07f;
    bubbles.startColor = {0.85f, 0.95f, 1.0f, 0.7f};
    bubbles.endColor = {1, 1, 1, 0};
    bubbles.endSize = 1.5f;
    bubbles.acceleration = {0, 0.45f};
    bubbles.shapeArc = 60;
    bubbles.sprite = Resources::LoadSprite("bubble");
    return bubbles;
}

// A one-shot spray of sparks; `size` and `speed` in the units of `object`.
ParticleSystem& Sparks(GameObject& object, int count, Color color, float size, float speed) {
    // The units differ by parent, but the two sprays come out alike on screen: the hit sparks are
    // 2.5 * 15 = 37.5 world units at speed 330, the level-up sparks 0.18 * 200 = 36 at speed 320.
    ParticleSystem& burst = PrefabParts::Burst(object, count, size, speed, 0.6f, color, "spark");
    burst.duration = 0.3f;
    burst.endSize = 0.4f;
    return burst;
}

SpriteRenderer& BoneHalf(Scene& scene, GameObject& deadEff, std::string name, const std::string& spriteName) {
    SpriteRenderer& bone = PrefabParts::Child(scene, deadEff, std::move(name)).AddComponent<SpriteRenderer>();
    bone.sprite = Resources::LoadSprite(spriteName);
    bone.color = Color{1, 1, 1, 0};  // the death effect fades it in
    return bone;
}

// A red splash that swells and fades.
void AddBlood(Scene& scene, GameObject& deadEff) {
    GameObject& blood = PrefabParts::Child(scene, deadEff, "blood");
    // Inactive and not playing by itself, so switching on the death effect does not show the
    // splash; it has to be activated and its clip played.
    blood.SetActive(false);
    blood.AddComponent<SpriteRenderer>().sprite = Resources::LoadSprite("blood");
    ClipAnimation& splash = blood.AddComponent<ClipAnimation>();
    splash.playAutomatically = false;
    // The red, green and blue values are the same in both colour keys, so only the alpha changes,
    // from 0.9 to 0, while the splash grows to six times its starting size.
    splash.AddClip(
        AnimationClip("blood", BLOOD_SECONDS)
            .LocalScale({{0, {0.3f, 0.3f, 1}}, {BLOOD_SECONDS, {1.8f, 1.8f, 1}}})
            .SpriteColor({{0, {0.8f, 0.05f, 0.1f, 0.9f}}, {BLOOD_SECONDS, {0.8f, 0.05f, 0.1f, 0}}}));
}

// Only the death effect's root is stored in Fish. Its children get no field here, so their names
// are what tells them apart and should not be changed lightly.
void AddDeadEff(Scene& scene, GameObject& root, const FishTemplateValues& values, Fish& fish) {
    GameObject& deadEff = PrefabParts::Child(scene, root, "dead-eff", {}, values.artScale);
    GameObject& point = PrefabParts::Child(scene, deadEff, "point-text");
    Label(point, values.pointFontSize, values.pointColor);
    point.SetActive(false);  // shown for a moment when the fish dies by a kill
    BoneHalf(scene, deadEff, "bone-up", values.boneUpSpriteName);
    BoneHalf(scene, deadEff, "bone-down", values.boneDownSpriteName);
    Sparks(PrefabParts::Child(scene, deadEff, "Hit"), 24, {1, 0.95f, 0.8f, 1}, 2.5f, 22);
    if (values.role == FishRole::Boss) AddBlood(scene, deadEff);
    // The points label and the blood were also switched off on their own, so activating this
    // object brings up the bones and the sparks but not those two.
    deadEff.SetActive(false);
    fish.deadEff = deadEff;
}

void AddBody(Scene& scene, GameObject& root, const FishTemplateValues& values, Fish& fish) {
    GameObject& body = PrefabParts::Child(scene, root, "body", {}, values.artScale);
    fish.myBodySkeleton = Skeletal(body, SkeletonLibrary::Fish(), "Swim");
    // A child of the body, since the follower added below reads the skeleton above it.
    GameObject& hitArea = PrefabParts::Child(scene, body, "body-collider");
    hitArea.SetLayer(PrefabLayer::Named(GameConstant::LAYER_FISH));
    hitArea.SetPhysicsGroup(root);
    BodyBoundingBox& box = hitArea.AddComponent<BodyBoundingBox>();
    // The link runs both ways: the box knows its fish, so a touch can be traced to it, and the
    // fish knows its box.
    box.myFish = fish;
    FollowBone(hitArea);
    fish.bodyBoundingBox = box;
}

void AddSword(Scene& scene, GameObject& root, const FishTemplateValues& values, Fish& fish) {
    // The art scale sits on the mount, so the sword's own local scale can be changed without
    // having to include it.
    GameObject& mount = PrefabParts::Child(scene, root, "weapon-mount", {}, values.artScale);
    GameObject& sword = PrefabParts::Child(scene, mount, "weapon");
    Weapon& weapon = sword.AddComponent<Weapon>();
    weapon.mySkeleton = Skeletal(sword, SkeletonLibrary::Sword(), "");
    // This is a prefab and not a head in the scene: a head exists only once the prefab is called.
    weapon.enemyHead = HeadTemplate(values.head);
    GameObject& hitArea = PrefabParts::Child(scene, sword, "weapon-collider");
    hitArea.SetLayer(PrefabLayer::Named(GameConstant::LAYER_WEAPON));
    hitArea.SetPhysicsGroup(root);
    fish.myWeaponBoundingBox = hitArea.AddComponent<TestBoundingBox>();
    FollowBone(hitArea);
    fish.myWeapon = weapon;
}

// The shield and the death effect use the art scale. The name, trail, bubbles, magnet and level-up
// burst are in root units, so a size of 1 there means the size of the fish.
void AddEffects(Scene& scene, GameObject& root, const FishTemplateValues& values, Fish& fish) {
    GameObject& shield = PrefabParts::Child(scene, root, "shield", {}, values.artScale);
    SpriteRenderer& bubbleShield = shield.AddComponent<SpriteRenderer>();
    bubbleShield.sprite = Resources::LoadSprite(values.shieldSpriteName);
    bubbleShield.sortingOrder = SHIELD_ORDER;
    // Only the renderer is off; the shield's object stays active, so enabling the renderer is
    // enough to show it.
    bubbleShield.SetEnabled(false);  // shown while immortal
    fish.myShield = bubbleShield;
    fish.myNameText = Label(PrefabParts::Child(scene, root, "name", values.namePosition), values.nameFontSize,
                            values.nameColor);
    fish.mySpeedUpEff = Trail(PrefabParts::Child(scene, root, "speed-up", values.trailPosition));
    fish.myBubbleEff = Bubbles(PrefabParts::Child(scene, root, "bubble", values.bubblePosition));
    GameObject& magnet = PrefabParts::Child(scene, root, "magnet");
    magnet.SetLayer(PrefabLayer::Named(GameConstant::LAYER_MAGNET));
    magnet.SetPhysicsGroup(root);
    // The radius is in root units, so the magnet's reach grows together with the fish.
    magnet.AddComponent<CircleCollider2D>().radius = Magnet::BASE_RADIUS;
    magnet.AddComponent<Magnet>().lifeTime = values.magnetLifeTime;
    fish.magnet = magnet;
    AddDeadEff(scene, root, values, fish);
    // Without the burst levelUpEff stays unset, so code that plays it has to allow for that.
    if (values.levelUpBurst)
        fish.levelUpEff =
            Sparks(PrefabParts::Child(scene, root, "level-up"), 30, {1, 0.9f, 0.4f, 1}, 0.18f, 1.6f);
}

void AddObserver(Scene& scene, GameObject& root, const FishTemplateValues& values) {
    GameObject& observer = PrefabParts::Child(scene, root, "observer");
    observer.SetLayer(PrefabLayer::Named(GameConstant::LAYER_OBSERVER));
    observer.SetPhysicsGroup(root);
    // The collider and the Observer get the same radius; changing one alone would make them
    // disagree about the range. Like the magnet's, it scales with the root.
    observer.AddComponent<CircleCollider2D>().radius = values.observerRadius;
    observer.AddComponent<Observer>().radius = values.observerRadius;
}

// Exactly one steering component is added: Player for the player's role, EnemyAI for bots and
// bosses alike.
void AddSteering(GameObject& root, const FishTemplateValues& values) {
    if (values.role == FishRole::Player) {
        Player& player = root.AddComponent<Player>();
        player.multiKillDuration = values.multiKillDuration;
        player.rotationSpeed = values.rotationSpeed;
        return;
    }
    EnemyAI& ai = root.AddComponent<EnemyAI>();
    ai.canChangeActionRatio = values.canChangeActionRatio;
    ai.canSpeedUpRatio = values.canSpeedUpRatio;
}

const char* RootName(FishRole role) {
    // There is no default case, so a compiler can warn when a new role is not handled. Bot leaves
    // the switch and takes the return below it.
    switch (role) {
        case FishRole::Player:
            return "player";
        case FishRole::Boss:
            return "boss";
        case FishRole::Bot:
            break;
    }
    return "bot";
}

Fish& AddFish(GameObject& root, const FishTemplateValues& values) {
    Fish& fish = root.AddComponent<Fish>();
    // Both flags come from the one role, so they are never true together, and a bot has neither.
    fish.isPlayer = values.role == FishRole::Player;
    fish.isBoss = values.role == FishRole::Boss;
    fish.myType = values.myType;
    fish.baseMovementSpeed = values.baseMovementSpeed;
    fish.reduceManaSpeed = values.reduceManaSpeed;
    fish.delaySpawnTime = values.delaySpawnTime;
    fish.immortalTime = values.immortalTime;
    fish.earnManaRatio = values.earnManaRatio;
    fish.meatPrefab = values.meatPrefab;
    fish.shurikenPrefab = values.shurikenPrefab;
    return fish;
}

}  // namespace

// The head is built without a sprite and hidden. The picture differs from one beaten fish to the
// next, so only the drawing order is fixed here.
Prefab HeadTemplate(const HeadTemplateValues& values) {
    return [values](Scene& scene) -> GameObject& {
        GameObject& head = scene.CreateGameObject("head");
        head.AddComponent<SpriteRenderer>().sortingOrder = values.sortingOrder;
        head.SetActive(false);  // the sword shows it once it has its picture
        return head;
    };
}

Prefab FishTemplate(const FishTemplateValues& values) {
    return [values](Scene& scene) -> GameObject& {
        bool isPlayer = values.role == FishRole::Player;
        GameObject& root = scene.CreateGameObject(RootName(values.role));
        root.SetTag(isPlayer ? GameConstant::TAG_PLAYER : GameConstant::TAG_ENEMY);
        // This scale multiplies with artScale in the art-sized children: at a base size of 200,
        // art units of 15 world units mean an artScale of 0.075.
        root.transform().SetLocalScale({values.baseScale, values.baseScale, 1});
        // Fish starts first: the player's steering reads the size the fish gives itself at start.
        Fish& fish = AddFish(root, values);
        root.AddComponent<Mana>().maxMana = values.maxMana;
        AddSteering(root, values);
        AddBody(scene, root, values, fish);
        AddSword(scene, root, values, fish);
        AddEffects(scene, root, values, fish);
        // Added under the same condition as EnemyAI, so a player's fish has neither.
        if (!isPlayer) AddObserver(scene, root, values);
        return root;
    };
}

// The values are taken by copy, so setting the role leaves the caller's unchanged. It replaces
// whatever role was passed, but all other values, sizes included, are used as given.
Prefab BossTemplate(FishTemplateValues values) {
    values.role = FishRole::Boss;
    return FishTemplate(values);
}

}  // namespace game
