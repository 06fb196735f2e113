/*
 * Builds the rewards of the bonus race, singly or as a group. A single reward starts as a root
 * with its touch circle and an MStartReward; that component is then passed to three helpers, which
 * add the fish, booster and hit children and store references to them in it. The group template
 * calls the single one for its spots. Bones and bubbles are stored as templates, so building a
 * reward creates neither.
 */
#include "scenes/prefabs/race_reward_template.h"

#include "art/race_art.h"
#include "art/skeleton_library.h"
#include "engine/object/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_animation.h"
#include "model/game_constant.h"
#include "modes/m_start_reward.h"
#include "scenes/prefabs/dead_bone_template.h"
#include "scenes/prefabs/prefab_layer.h"
#include "scenes/prefabs/prefab_parts.h"

using namespace engine;

namespace game {

namespace {

// Higher orders draw on top: the icon shows over its bubble, and the hit sparks over both.
constexpr int BUBBLE_ORDER = 1;
constexpr int ICON_ORDER = 2;
constexpr int HIT_ORDER = 3;

// The bones effect of an eaten fish reward, at the reward fish's size.
Prefab BonesOfReward(float artScale) {
    // Made once and captured by copy; a call then builds a fresh effect and sets its root scale.
    // With an artScale of 9, one bone art unit covers 9 units of whatever holds the effect.
    Prefab bones = DeadBoneTemplate({});
    return [bones, artScale](Scene& scene) -> GameObject& {
        GameObject& effect = bones(scene);
        effect.transform().SetLocalScale({artScale, artScale, 1});
        return effect;
    };
}

// A thin stream of bubbles rising from the reward fish (placed on its body, in art units).
Prefab BubbleTrail() {
    return [](Scene& scene) -> GameObject& {
        GameObject& go = scene.CreateGameObject("bubbles");
        ParticleSystem& bubbles = go.AddComponent<ParticleSystem>();
        // Four bubbles a second living 1.4 seconds keep about 5 or 6 in view once the stream is
        // steady.
        bubbles.rateOverTime = 4;
        bubbles.startLifetime = 1.4f;
        bubbles.startSpeed = 4;
        bubbles.startSize = 2.2f;
        bubbles.startColor = {0.85f, 0.95f, 1.0f, 0.75f};
        bubbles.endColor = {1, 1, 1, 0};
        bubbles.endSize = 1.5f;
        bubbles.acceleration = {0, 9};
        bubbles.shapeRadius = 4;
        bubbles.sprite = Resources::LoadSprite("bubble");
        return go;
    };
}

void AddFish(Scene& scene, GameObject& root, const RaceRewardValues& values, MStartReward& reward) {
    GameObject& body = PrefabParts::Child(scene, root, "fish", {}, values.artScale);
    SkeletonAnimation& skeleton = body.AddComponent<SkeletonAnimation>();
    skeleton.skeletonDataAsset = SkeletonLibrary::Fish();
    skeleton.startingAnimation = "Swim";
    skeleton.loop = true;
    reward.fishSkeleton = skeleton;
    reward.bubbleEff = BubbleTrail();
    reward.boneObject = BonesOfReward(values.artScale);
}

void AddBooster(Scene& scene, GameObject& root, const RaceRewardValues& values, MStartReward& reward) {
    GameObject& holder = PrefabParts::Child(scene, root, "booster", {}, values.boosterScale);
    SpriteRenderer& bubble = holder.AddComponent<SpriteRenderer>();
    bubble.sprite = Resources::LoadSprite(RaceArt::REWARD_BUBBLE);
    bubble.sortingOrder = BUBBLE_ORDER;
    SpriteRenderer& icon = PrefabParts::Child(scene, holder, "icon").AddComponent<SpriteRenderer>();
    icon.sortingOrder = ICON_ORDER;
    // Slot i gets the picture of icon name i, so boosterSprites needs at least as many slots as
    // there are names.
    for (size_t i = 0; i < RaceArt::BOOSTER_ICONS.size(); ++i)
        reward.boosterSprites[i] = Resources::LoadSprite(RaceArt::BOOSTER_ICONS[i]);
    reward.booster = holder;
    reward.boosterRenderer = icon;
}

// Sparks and a puff of bubbles where the fish was; sized in world units.
void AddHit(Scene& scene, GameObject& root, MStartReward& reward) {
    // Without slowing, a spark covers 420 x 0.6 = 252 units, well past the default touch radius of
    // 110.
    ParticleSystem& hit = PrefabParts::Burst(PrefabParts::Child(scene, root, "hit"), 26, 34, 420, 0.6f,
                                             {1, 0.95f, 0.8f, 1}, "spark");
    hit.duration = 0.3f;
    hit.endSize = 0.4f;
    hit.sortingOrder = HIT_ORDER;
    reward.hitEff = hit;
}

}  // namespace

Prefab RaceRewardTemplate(MStartRewardType kind, const RaceRewardValues& values) {
    return [kind, values](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject("reward");
        root.SetLayer(PrefabLayer::Named(GameConstant::LAYER_PICKUP));
        MStartReward& reward = root.AddComponent<MStartReward>();
        reward.myType = kind;
        CircleCollider2D& touch = root.AddComponent<CircleCollider2D>();
        touch.radius = values.radius;
        reward.myCollider = touch;
        // Both looks are built whatever the kind is; the kind itself just goes into myType above.
        AddFish(scene, root, values, reward);
        AddBooster(scene, root, values, reward);
        AddHit(scene, root, reward);
        return root;
    };
}

Prefab RaceRewardGroupTemplate(const std::vector<RaceRewardSpot>& spots, const RaceRewardValues& values) {
    // The reward templates are made here, once, and captured with their positions, so later calls
    // do not need the spots list. No spots gives an empty group.
    std::vector<std::pair<Prefab, Vector2>> rewards;
    for (const RaceRewardSpot& spot : spots)
        rewards.emplace_back(RaceRewardTemplate(spot.kind, values), spot.position);
    return [rewards](Scene& scene) -> GameObject& {
        GameObject& group = scene.CreateGameObject("reward-group");
        for (const auto& [prefab, position] : rewards) {
            GameObject& reward = Instantiate(prefab, group.transform());
            reward.transform().SetLocalPosition({position.x, position.y, 0});
        }
        return group;
    };
}

}  // namespace game
