/*
 * Checks how a skeleton turns local bone values into world positions, and what attachments on
 * those bones report. Bones are posed by hand or by applying an AnimationState;
 * UpdateWorldTransform must follow, since changing a local value does not move the world matrices.
 * Points and boxes are then read through a slot name and an attachment name. Expected numbers come
 * from one rig: an arm at (10, 0), pointing up and doubled, with a hand 5 units along it.
 */
#include "engine/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/test_skeleton_data.h"

using namespace engine;
using test::TestSkeleton;

namespace {

// The rotation is added to the setup pose, but the scale replaces the arm's own 2. The point is 6
// units along the arm, so a scale of 3 puts it 18 units up, at (10, 18).
struct PoseCase {
    const char* label;
    float armRotation;  // added to the arm's setup rotation of 90
    Vector2 armScale;
    float pointRotation;
    Vector2 expectedPoint;
    float expectedRotation;
};

class SkeletonPoseTest : public testing::TestWithParam<PoseCase> {};

// The mount point sits 1 unit past the hand, which is 5 units along the arm; the arm starts 10 units out.
TEST_P(SkeletonPoseTest, PointAttachmentFollowsTheBoneChain) {
    const PoseCase& c = GetParam();
    auto data = TestSkeleton::Make();
    Skin mount("mount");
    auto point = std::make_shared<PointAttachment>("weapon");
    point->x = 1;
    point->rotation = c.pointRotation;
    // The skeleton's own skin is searched before the default one, so this point hides the default
    // skin's "weapon".
    mount.SetAttachment(TestSkeleton::WEAPON, "weapon", point);
    Skeleton skeleton(data);
    skeleton.SetSkin(std::move(mount));
    Bone* arm = skeleton.FindBone("arm");
    arm->rotation += c.armRotation;
    arm->scaleX = c.armScale.x;
    arm->scaleY = c.armScale.y;
    skeleton.UpdateWorldTransform();

    auto position = skeleton.GetPointWorldPosition("weapon", "weapon");
    auto rotation = skeleton.GetPointWorldRotation("weapon", "weapon");
    ASSERT_TRUE(position && rotation);
    EXPECT_NEAR(position->x, c.expectedPoint.x, 1e-4);
    EXPECT_NEAR(position->y, c.expectedPoint.y, 1e-4);
    EXPECT_NEAR(rotation.value(), c.expectedRotation, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Skeleton, SkeletonPoseTest,
    testing::Values(PoseCase{"turned and doubled", 0, {2, 2}, 0, {10, 12}, 90},
                    PoseCase{"turned further", 45, {2, 2}, 0, {10 - 12 * 0.70710678f, 12 * 0.70710678f}, 135},
                    PoseCase{"stretched along the arm only", 0, {3, 1}, 0, {10, 18}, 90},
                    PoseCase{"point's own angle adds", -90, {1, 1}, 30, {16, 0}, 30},
                    PoseCase{"mirrored arm reverses angles", -90, {1, -1}, 30, {16, 0}, -30}),
    [](const testing::TestParamInfo<PoseCase>& info) {
        std::string name = info.param.label;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(SkeletonTest, AppliedAnimationMovesTheBoundingBoxWithItsBone) {
    auto data = TestSkeleton::Make();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "swim", true);
    // Update only moves the clock, Apply writes the local pose, and UpdateWorldTransform carries
    // it down the chain. In another order the reads below would see an older pose.
    state.Update(0.5f);  // the arm has turned 45 of its 90 degrees
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.FindBone("arm")->WorldRotationX(), 135, 1e-3);
    EXPECT_NEAR(skeleton.FindBone("hand")->WorldScaleX(), 2, 1e-4);

    std::vector<Vector2> box = skeleton.GetBoundingBoxWorldVertices("blade", "blade");
    ASSERT_EQ(box.size(), 4u);
    // Hand-space (4, 0) is 9 units along the doubled arm: 18 units at 135 degrees from (10, 0).
    Vector2 tipMid = (box[1] + box[2]) * 0.5f;
    EXPECT_NEAR(tipMid.x, 10 - 18 * std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(tipMid.y, 18 * std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(Vector2::Distance(box[0], box[3]), 4, 1e-3) << "the box's width doubles with the arm";
    auto mount = skeleton.GetPointWorldPosition("weapon", "weapon");
    ASSERT_TRUE(mount);
    EXPECT_NEAR(mount->x, 10 - 12 * std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(mount->y, 12 * std::sqrt(0.5f), 1e-3);
}

// A wrong attachment name, a wrong slot name and an attachment of the wrong kind all give an empty
// result, so callers must test it before use.
TEST(SkeletonTest, MissingAttachmentsGiveNoPoseInsteadOfFailing) {
    Skeleton skeleton(TestSkeleton::Make());
    EXPECT_FALSE(skeleton.GetPointWorldPosition("weapon", "sword"));
    EXPECT_FALSE(skeleton.GetPointWorldPosition("nope", "weapon"));
    EXPECT_FALSE(skeleton.GetPointWorldRotation("blade", "blade")) << "a box is not a point";
    EXPECT_TRUE(skeleton.GetBoundingBoxWorldVertices("weapon", "weapon").empty()) << "a point is not a box";
}

TEST(SkeletonTest, SetupPoseUndoesHandPosing) {
    Skeleton skeleton(TestSkeleton::Make());
    Bone* arm = skeleton.FindBone("arm");
    arm->x = 99;
    arm->rotation = 0;
    // Restores local values only; the world matrices follow with the next call.
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    EXPECT_FLOAT_EQ(arm->worldX(), 10);
    EXPECT_NEAR(arm->WorldRotationX(), 90, 1e-4);
    EXPECT_NEAR(skeleton.FindBone("hand")->worldY(), 10, 1e-4);
}

// Bones refer to their parents and slots to their bones, and a move must keep those links within
// the new skeleton. With the arm at 0 degrees the hand is at 10 + 2 * 5 = 20; a link to the old
// arm would miss the turn.
TEST(SkeletonTest, MovedSkeletonKeepsItsBoneChain) {
    Skeleton first(TestSkeleton::Make());
    Skeleton moved = std::move(first);
    moved.FindBone("arm")->rotation = 0;
    moved.UpdateWorldTransform();
    EXPECT_NEAR(moved.FindBone("hand")->worldX(), 20, 1e-4);
    EXPECT_EQ(moved.FindSlot("weapon")->bone().name(), "hand");
}

// A bone turned between two refreshes of its pose must show the new turn, and one turned back the old.
TEST(SkeletonTest, ABoneShowsEachNewTurnOfItsPose) {
    Skeleton skeleton(TestSkeleton::Make());
    Bone& arm = *skeleton.FindBone("arm");
    // Repeated angles, and zeros of both signs, catch a turn wrongly kept from the previous
    // refresh.
    for (float degrees : {0.0f, 90.0f, 90.0f, 33.5f, -0.0f, 0.0f, -45.0f, -45.0f, 0.0f}) {
        SCOPED_TRACE(degrees);
        arm.rotation = degrees;
        skeleton.UpdateWorldTransform();
        Matrix2D expected = Matrix2D::TRS({arm.x, arm.y}, degrees, {arm.scaleX, arm.scaleY});
        if (arm.parent()) expected = arm.parent()->worldMatrix() * expected;
        // Compared exactly: a refresh must give the same floats as a matrix built afresh from the
        // angle.
        EXPECT_EQ(arm.worldMatrix().a, expected.a);
        EXPECT_EQ(arm.worldMatrix().b, expected.b);
        EXPECT_EQ(arm.worldMatrix().c, expected.c);
        EXPECT_EQ(arm.worldMatrix().d, expected.d);
    }
}

}  // namespace
