#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/prefab.h"
#include "model/game_types.h"

namespace game {

// Values of one stacked head on a sword.
//
// A head is drawn one sprite pixel to one sword-art unit (a level-1 blade is 14 to 22 units long), and
// heads are laid half a head's width apart, so head pictures are meant to be about 6 pixels wide.
struct HeadTemplateValues {
    int sortingOrder = 3;  // over the blade
};

// One stacked head: an inactive object "head" with a SpriteRenderer; the sword gives it its picture.
engine::Prefab HeadTemplate(const HeadTemplateValues& values);

enum class FishRole { Player, Bot, Boss };

// Values of a fish template (the player's fish, a bot or a boss), as set in the arena scene.
//
// Sizes. A fish's root scale is the fish's size itself: `baseScale` (100 by default) at the start, growing
// by up to 200 with points, and bots come back up to 400. One unit under the root is therefore 100 world
// units for a fish at base size. The pictures of a fish (body, sword, shield, death effect) are drawn in
// skeleton-art units (a fish of relative length 1 is 16 art units long) and are scaled into the fish's units
// by `artScale`: with 0.15, a fish of relative length 1.2 (the middle of the skins) is 2.9 units long, 288
// world units at base size. The sword mount point and the shield offset, both given in art units, are
// carried through that same scale. The name, trails, magnet and observer are in the fish's units.
struct FishTemplateValues {
    FishRole role = FishRole::Bot;
    // The skin of a boss (the player's and the bots' come from the profile and their identities).
    FishType myType = FishType::Fish_1;
    float baseScale = 100;
    float artScale = 0.15f;

    // Fish.
    float baseMovementSpeed = 1000;  // world units per second
    float reduceManaSpeed = 20;      // mana per second while boosting
    float delaySpawnTime = 3;
    float immortalTime = 3;
    float earnManaRatio = 1;
    engine::Prefab meatPrefab;      // dropped on death
    engine::Prefab shurikenPrefab;  // thrown by a fish with the star boost; optional
    bool levelUpBurst = true;       // the optional level-up particles

    // Mana.
    float maxMana = 100;

    // Player.
    float multiKillDuration = 2;
    float rotationSpeed = 3;  // degrees per second

    // Bots and bosses.
    float canChangeActionRatio = 30;
    float canSpeedUpRatio = 50;
    float observerRadius = 6;  // two fish lengths, fish units

    // Magnet: its radius is set by the magnet itself, in fish units.
    float magnetLifeTime = 15;

    // Looks (fish units unless said otherwise).
    HeadTemplateValues head;
    engine::Vector2 namePosition{0, 1.4f};
    float nameFontSize = 0.4f;
    engine::Color nameColor = engine::Color::white();
    float pointFontSize = 4;  // art units, like the rest of the death effect
    engine::Color pointColor{1.0f, 0.86f, 0.3f, 1};
    std::string shieldSpriteName = "shield";  // drawn in art units
    std::string boneUpSpriteName = "bone_up";
    std::string boneDownSpriteName = "bone_down";
    engine::Vector2 trailPosition{-1.3f, 0};
    engine::Vector2 bubblePosition{1.0f, 0.2f};
};

// The fish object laid out as Fish.ActivateChild expects, children in this order:
//   0 "body"          SkeletonAnimation (fish art, scaled by artScale), swimming
//       0 "body-collider"   BodyBoundingBox + BoneFollower("bone"), layer "Fish"
//   1 "weapon-mount"  the sword mount (scaled by artScale; placed at start)
//       0 "weapon"    Weapon + SkeletonAnimation (sword art); heads are stacked under it
//           0 "weapon-collider" TestBoundingBox + BoneFollower("bone"), layer "Weapon"
//   2 "shield"        SpriteRenderer, shown while immortal
//   3 "name"          TextMesh
//   4 "speed-up"      ParticleSystem (the boost trail)
//   5 "bubble"        ParticleSystem
//   6 "magnet"        CircleCollider2D + Magnet, layer "Magnet"
//   7 "dead-eff"      inactive, scaled by artScale: "point-text" (TextMesh), "bone-up" and "bone-down"
//                     (SpriteRenderer), "Hit" (ParticleSystem) and, for a boss, "blood" (ClipAnimation)
//   8 "level-up"      ParticleSystem (when levelUpBurst)
//   9 "observer"      bots and bosses: CircleCollider2D + Observer, layer "Observer"
// The root carries Fish, Mana and Player (tag "Player") or EnemyAI (tag "Enemy"), on the layer "Default".
// The hit areas are built from the art when the fish starts.
engine::Prefab FishTemplate(const FishTemplateValues& values);

// The boss variant: FishTemplate with the role Boss (a "blood" splash in its death effect, no growth).
engine::Prefab BossTemplate(FishTemplateValues values);

}  // namespace game
