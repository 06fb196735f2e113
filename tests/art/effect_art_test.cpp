#include "art/effect_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/aabb.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_art.h"
#include "engine/resources/resources.h"
#include "scenes/arena_values.h"
#include "scenes/prefabs/coin_particle_template.h"
#include "scenes/prefabs/dead_bone_template.h"
#include "support/art_probe.h"
#include "support/draw_probe.h"

using namespace engine;
using game::EffectArt;

namespace {

// Every effect picture the game asks for by name: the templates' sprites, the boss's death splash and the
// particle pictures.
std::vector<std::string> EffectNames() {
    game::FishTemplateValues fish;
    game::DeadBoneValues bones;
    std::vector<std::string> names{fish.shieldSpriteName,
                                   fish.boneUpSpriteName,
                                   fish.boneDownSpriteName,
                                   bones.boneUpSpriteName,
                                   bones.boneDownSpriteName,
                                   "blood",
                                   game::ManaPointValues{}.spriteName,
                                   game::ShurikenValues{}.spriteName,
                                   game::CoinParticleValues{}.spriteName,
                                   game::CageValues{}.arrowSpriteName,
                                   "bubble",
                                   "spark",
                                   "trail"};
    for (const std::string& meat : game::MeatValues{}.spriteNames) names.push_back(meat);
    return names;
}

using EffectArtTest = test::RegisteredArtTest<&EffectArt::Register>;
using test::ArtProbe;

TEST_F(EffectArtTest, EveryEffectTheGameNamesHasASpriteAndADrawing) {
    for (const std::string& name : EffectNames()) {
        EXPECT_TRUE(SpriteArt::Has(name)) << name;
        EXPECT_NE(Resources::LoadSprite(name), nullptr) << name;
    }
}

// A picture fills its own box and nothing beyond it, drawn across the box, within a pickup's triangle
// budget (dozens of pickups and particles are on screen at once).
TEST_F(EffectArtTest, EveryDrawingStaysInsideItsBoxAndBudget) {
    for (const std::string& name : EffectNames()) {
        SpriteRef sprite = Resources::LoadSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        DrawList list = ArtProbe::Painted(*sprite);
        const DrawPass& pass = list.pass(DrawList::PassId::World);
        Aabb box = test::DrawProbe::Bounds(pass);
        EXPECT_TRUE(ArtProbe::WithinBox(box, sprite->size, 1e-3f * sprite->size.x)) << name;
        EXPECT_GT(box.max.x - box.min.x, sprite->size.x * 0.7f) << name;
        EXPECT_GT(box.max.y - box.min.y, sprite->size.y * 0.5f) << name;
        bool single = name == "shield" || name.rfind("bone_", 0) == 0 || name == "arrow" || name == "blood";
        EXPECT_LE(pass.triangleCount(), single ? 140u : 64u) << name;
    }
}

// Pickups look as big as what touches them: the mana pearl's glow is its touch circle from the arena's
// content, the throwing star's points reach just past its touch circle, and a piece of meat fills its box.
TEST_F(EffectArtTest, PickupsAreTheSizeOfWhatTouchesThem) {
    game::ArenaValues arena = game::ArenaValues::Load();
    auto drawnSize = [](const std::string& name) {
        Aabb box = test::DrawProbe::Bounds(
            ArtProbe::Painted(*Resources::LoadSprite(name)).pass(DrawList::PassId::World));
        return box.max - box.min;
    };
    // The opaque pearl fills the touch circle; only its soft halo reaches beyond.
    DrawList pearl = ArtProbe::Painted(*Resources::LoadSprite(arena.manaPoint.spriteName));
    const DrawPass& pass = pearl.pass(DrawList::PassId::World);
    Aabb opaque;
    for (std::uint32_t i : pass.indices)
        if (pass.vertices[i].color.a > 0.99f) opaque.Include(pass.vertices[i].position);
    for (float side : {opaque.max.x - opaque.min.x, opaque.max.y - opaque.min.y})
        EXPECT_NEAR(side, 2 * arena.manaPoint.radius, 0.05f * arena.manaPoint.radius);
    Vector2 halo = drawnSize(arena.manaPoint.spriteName);
    EXPECT_LE(std::max(halo.x, halo.y), 4 * arena.manaPoint.radius);
    Vector2 star = drawnSize(arena.shuriken.spriteName);
    EXPECT_GE(std::min(star.x, star.y), 1.8f * arena.shuriken.radius);
    EXPECT_LE(std::max(star.x, star.y), 2.3f * arena.shuriken.radius);
    for (const std::string& meat : arena.meat.spriteNames) {
        Vector2 piece = drawnSize(meat);
        EXPECT_GE(std::max(piece.x, piece.y), 0.85f * arena.meat.colliderSize.x) << meat;
        EXPECT_LE(std::max(piece.x, piece.y), 1.0f * arena.meat.colliderSize.x + 1e-3f) << meat;
    }
}

// The skeleton halves split a fish at its centre (their pivot): the head half lies ahead of it, the tail
// half behind, and their spines overlap there so the skeleton looks whole before it breaks.
TEST_F(EffectArtTest, BoneHalvesMeetAtTheFishCentre) {
    auto placed = [](const std::string& name) {
        SpriteRef sprite = Resources::LoadSprite(name);
        Aabb box = test::DrawProbe::Bounds(ArtProbe::Painted(*sprite).pass(DrawList::PassId::World));
        Vector2 pivot = Vector2::Scale(sprite->pivot, sprite->size);
        return Aabb{box.min - pivot, box.max - pivot};
    };
    Aabb head = placed(game::FishTemplateValues{}.boneUpSpriteName);
    Aabb tail = placed(game::FishTemplateValues{}.boneDownSpriteName);
    EXPECT_LT(head.min.x, 0);
    EXPECT_GT(tail.max.x, 0);
    EXPECT_GT(head.max.x, 8 * -head.min.x);
    EXPECT_GT(-tail.min.x, 8 * tail.max.x);
}

}  // namespace
