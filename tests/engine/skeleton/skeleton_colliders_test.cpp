/*
 * Checks that a hit box held in a skin becomes a polygon collider that stays on a moving bone. The
 * fixture builds a posed skeleton on a mirrored fish, with a child object for the collider.
 * AddBoundingPolygon gives that child the box's points in bone units, and a BoneFollower places,
 * turns and scales the child, so the points themselves need no update. A lookup that fails must
 * return null and leave the object without a collider.
 */
#include "engine/skeleton/skeleton_colliders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/bone_test_skeleton.h"
#include "support/engine_fixture.h"

using namespace engine;
using test::BoneRig;

namespace {

// A sword rig on a fish facing left at (1000, 500), and the object that will carry its hit area.
class SkeletonCollidersTest : public test::EngineTest {
protected:
    SkeletonCollidersTest() {
        GameObject& fish = scene().CreateGameObject("fish");
        fish.transform().SetPosition({1000, 500, 0});
        // Skeleton-space heights are subtracted from 500 because of the mirroring: the bone at
        // (10, 10) lands at world (1010, 490).
        fish.transform().SetLocalScale({1, -1, 1});
        // Attach calls Initialize itself, so the skeleton can be read before a frame has run.
        skeleton = &BoneRig::Attach(fish);
        hitbox = &scene().CreateGameObject("hitbox");
        hitbox->transform().SetParent(&fish.transform());
    }

    // The weapon's hit area as the sword fitter builds it: the polygon, kept on the bone with its scale.
    PolygonCollider2D* SetUpHitArea() {
        PolygonCollider2D* collider = SkeletonColliders::AddBoundingPolygon(
            *hitbox, *skeleton, "kiem_1_1", "bounding_weapon", "bounding_weapon");
        auto& follower = hitbox->AddComponent<BoneFollower>();
        // The points stay in bone units, so the bone's scale of 2 must come from the transform. At
        // scale 1 the box would reach 4 units along the bone instead of 8.
        follower.followScale = true;
        follower.SetBone("bone");
        return collider;
    }

    bool Touches(Vector2 point, const Collider2D* collider) const {
        auto found = Engine::Current().physics.OverlapCircle(point, 0.25f);
        return std::find(found.begin(), found.end(), collider) != found.end();
    }

    SkeletonAnimation* skeleton = nullptr;
    GameObject* hitbox = nullptr;
};

// No frame runs here, so the hit box must be on the bone as soon as it is set up. Corner (4, -1)
// doubles to (8, -2), turns to (2, 8), moves to (12, 18) and is mirrored to world (1012, 482).
TEST_F(SkeletonCollidersTest, ColliderCarriesTheBoxOfTheNamedSkin) {
    PolygonCollider2D* collider = SetUpHitArea();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(hitbox->GetComponent<PolygonCollider2D>(), collider);
    EXPECT_TRUE(collider->isTrigger());
    EXPECT_EQ(collider->points(), (std::vector<Vector2>{{0, -1}, {4, -1}, {4, 1}, {0, 1}}));

    std::vector<Vector2> drawn =
        skeleton->skeleton()->GetBoundingBoxWorldVertices("bounding_weapon", "bounding_weapon");
    ASSERT_EQ(drawn.size(), 4u);
    for (size_t i = 0; i < drawn.size(); ++i) {
        Vector3 expected = skeleton->transform().TransformPoint(drawn[i]);
        Vector3 actual = hitbox->transform().TransformPoint(collider->points()[i]);
        EXPECT_NEAR(actual.x, expected.x, 1e-3) << i;
        EXPECT_NEAR(actual.y, expected.y, 1e-3) << i;
    }
}

TEST_F(SkeletonCollidersTest, HitAreaIsInPlaceForTheFirstStepAndMovesWithTheBone) {
    PolygonCollider2D* collider = SetUpHitArea();
    ASSERT_NE(collider, nullptr);
    // The 4 x 2 box on "bone", doubled: its middle is 4 units up the bone from (10, 10), mirrored in y.
    Vector2 before{1010, 486};
    Vector2 after{1006, 490};  // the bone turned a quarter further
    Frames(1);
    EXPECT_TRUE(Touches(before, collider));
    EXPECT_FALSE(Touches(after, collider));

    skeleton->animationState()->SetAnimation(0, "turn", false);
    // 62 frames of 1/60 s outlast the 1 s turn, so the bone has reached its last key and holds it.
    Frames(62);
    EXPECT_FALSE(Touches(before, collider));
    EXPECT_TRUE(Touches(after, collider));
}

struct MissingCase {
    const char* skin;
    const char* slot;
    const char* attachment;
};

// The base fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SkeletonCollidersMissingTest : public SkeletonCollidersTest,
                                     public testing::WithParamInterface<MissingCase> {};

TEST_P(SkeletonCollidersMissingTest, NothingIsAdded) {
    const MissingCase& c = GetParam();
    testing::internal::CaptureStderr();
    PolygonCollider2D* collider =
        SkeletonColliders::AddBoundingPolygon(*hitbox, *skeleton, c.skin, c.slot, c.attachment);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(collider, nullptr);
    EXPECT_EQ(hitbox->GetComponent<Collider2D>(), nullptr);
    EXPECT_NE(log.find("no bounding box"), std::string::npos);
}

// In order: an unknown skin, a known skin without the box, an unknown slot, and a name the slot
// does not hold.
INSTANTIATE_TEST_SUITE_P(Lookups, SkeletonCollidersMissingTest,
                         testing::Values(MissingCase{"kiem_9_9", "bounding_weapon", "bounding_weapon"},
                                         MissingCase{"default", "bounding_weapon", "bounding_weapon"},
                                         MissingCase{"kiem_1_1", "bounding_fish", "bounding_weapon"},
                                         MissingCase{"kiem_1_1", "bounding_weapon", "bounding_fish"}));

TEST_F(SkeletonCollidersTest, SkeletonWithoutDataGivesNothing) {
    GameObject& bare = scene().CreateGameObject("bare");
    auto& empty = bare.AddComponent<SkeletonAnimation>();
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        SkeletonColliders::AddBoundingPolygon(bare, empty, "kiem_1_1", "bounding_weapon", "bounding_weapon"),
        nullptr);
    testing::internal::GetCapturedStderr();
}

}  // namespace
