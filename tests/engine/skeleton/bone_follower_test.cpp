/*
 * Checks that an object with a follower lands on a skeleton's bone in position and, when asked, in
 * rotation and scale. The tests hang a hitbox near a rigged fish, name a bone, and compare the
 * hitbox's transform with the bone's place in the world. Some call SetBone, which looks up the
 * bone and moves the object at once; others write the name field and let a frame pick it up. The
 * last tests build their own engine to compare drawn with undrawn runs and both update orders.
 */
#include "engine/skeleton/bone_follower.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/object/scene.h"
#include "engine/skeleton/bone_test_skeleton.h"
#include "support/engine_fixture.h"

using namespace engine;
using test::BoneRig;

namespace {

void ExpectSameMatrix(const Matrix2D& actual, const Matrix2D& expected) {
    EXPECT_NEAR(actual.a, expected.a, 1e-3);
    EXPECT_NEAR(actual.b, expected.b, 1e-3);
    EXPECT_NEAR(actual.c, expected.c, 1e-3);
    EXPECT_NEAR(actual.d, expected.d, 1e-3);
    // Positions run into the hundreds here, so float error is larger than in the other entries and
    // the tolerance is wider.
    EXPECT_NEAR(actual.tx, expected.tx, 1e-2);
    EXPECT_NEAR(actual.ty, expected.ty, 1e-2);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// Where the bone is in the world right now.
Matrix2D BoneInWorld(SkeletonAnimation& skeleton) {
    // The bone's matrix is relative to its skeleton, so it is applied first and the object's
    // transform after it.
    return skeleton.transform().localToWorldMatrix() * skeleton.skeleton()->FindBone("bone")->worldMatrix();
}

class BoneFollowerTest : public test::EngineTest {};

TEST_F(BoneFollowerTest, FollowsTheTurnedAndScaledBone) {
    GameObject& fish = scene().CreateGameObject("fish");
    fish.transform().SetPosition({100, 50, 0});
    BoneRig::Attach(fish);
    GameObject& hitbox = scene().CreateGameObject("hitbox");
    hitbox.transform().SetParent(&fish.transform());
    auto& follower = hitbox.AddComponent<BoneFollower>();
    // Set before SetBone, which moves the object straight away with whatever options it finds. No
    // frame runs in this test, so a later change would not show.
    follower.followScale = true;
    ASSERT_TRUE(follower.SetBone("bone"));

    // In the setup pose the bone stands at (10, 10) from the fish, turned 90 degrees and scaled by
    // 2: 100 + 10 = 110 and 50 + 10 = 60.
    EXPECT_NEAR(hitbox.transform().position().x, 110, 1e-3);
    EXPECT_NEAR(hitbox.transform().position().y, 60, 1e-3);
    EXPECT_NEAR(hitbox.transform().rotation(), 90, 1e-3);
    EXPECT_NEAR(hitbox.transform().lossyScale().x, 2, 1e-4);
    EXPECT_NEAR(hitbox.transform().lossyScale().y, 2, 1e-4);
}

// One arrangement of fish and bone. The bone values replace the rig's setup pose, so "setup pose"
// here means a bone with no turn and a scale of 1.
struct PlacementCase {
    const char* label;
    Vector3 fishPosition;
    float fishRotation;
    Vector3 fishScale;  // a negative y is a fish facing left
    float boneRotation;
    Vector2 boneScale;
    bool underASibling;  // the follower hangs under another object instead of the skeleton's
};

class BoneFollowerPlacementTest : public test::EngineTest,
                                  public testing::WithParamInterface<PlacementCase> {};

TEST_P(BoneFollowerPlacementTest, MatchesTheBoneInTheWorld) {
    const PlacementCase& c = GetParam();
    GameObject& actor = scene().CreateGameObject("actor");
    // The shared parent is moved and turned, so a follower that mixed up local and world values
    // would miss the bone.
    actor.transform().SetPosition({-40, 30, 0});
    actor.transform().SetLocalRotation(15);
    GameObject& body = scene().CreateGameObject("body");
    body.transform().SetParent(&actor.transform());
    body.transform().SetLocalPosition(c.fishPosition);
    body.transform().SetLocalRotation(c.fishRotation);
    body.transform().SetLocalScale(c.fishScale);
    SkeletonAnimation& skeleton = BoneRig::Attach(body);
    Bone* bone = skeleton.skeleton()->FindBone("bone");
    bone->rotation = c.boneRotation;
    bone->scaleX = c.boneScale.x;
    bone->scaleY = c.boneScale.y;

    GameObject& hitbox = scene().CreateGameObject("hitbox");
    GameObject& holder = scene().CreateGameObject("holder");
    holder.transform().SetParent(&actor.transform());
    holder.transform().SetLocalPosition({7, -3, 0});
    holder.transform().SetLocalRotation(-40);
    hitbox.transform().SetParent(c.underASibling ? &holder.transform() : &body.transform());
    auto& follower = hitbox.AddComponent<BoneFollower>();
    // Given outright because under the holder no ancestor of the hitbox carries the skeleton.
    follower.skeletonRenderer = skeleton;
    follower.followScale = true;
    // Written to the field instead of through SetBone, so the frame below has to find the bone by
    // itself.
    follower.boneName = "bone";
    Frames(1);

    // Whole matrices are compared because a mirrored pose can be described by more than one pair
    // of angle and scale.
    ExpectSameMatrix(hitbox.transform().localToWorldMatrix(), BoneInWorld(skeleton));
}

// Every fish scale has the same size on both axes, so a turned bone gets no shear. An uneven one
// could give the sibling case a shear that position, angle and scale cannot express.
INSTANTIATE_TEST_SUITE_P(
    Poses, BoneFollowerPlacementTest,
    testing::Values(PlacementCase{"setup pose", {0, 0, 0}, 0, {1, 1, 1}, 0, {1, 1}, false},
                    PlacementCase{"moved and turned", {300, -20, 0}, 35, {1.5f, 1.5f, 1}, 20, {1, 1}, false},
                    PlacementCase{"facing left", {300, -20, 0}, 10, {1, -1, 1}, 30, {1, 1}, false},
                    PlacementCase{"stretched bone", {0, 0, 0}, 0, {1, 1, 1}, 45, {3, 0.5f}, false},
                    PlacementCase{"mirrored bone", {5, 5, 0}, 0, {2, 2, 1}, -30, {1, -1}, false},
                    PlacementCase{"under a sibling", {300, -20, 0}, 35, {1, -1, 1}, 20, {2, 1}, true}),
    [](const testing::TestParamInfo<PlacementCase>& info) {
        std::string name = info.param.label;
        // GoogleTest accepts only letters, digits and underscores in these names, so the spaces in
        // the labels are replaced. Labels must still differ afterwards.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(BoneFollowerTest, KeepsUpWithAnAnimatedBoneWhateverTheUpdateOrder) {
    GameObject& fish = scene().CreateGameObject("fish");
    GameObject& hitbox = scene().CreateGameObject("hitbox");
    hitbox.transform().SetParent(&fish.transform());
    // The follower exists before the skeleton, so its LateUpdate runs first each frame.
    auto& follower = hitbox.AddComponent<BoneFollower>();
    follower.boneName = "bone";
    follower.followScale = true;
    SkeletonAnimation& skeleton = BoneRig::Attach(fish);
    skeleton.animationState()->SetAnimation(0, "turn", false);
    Frames(30);
    ExpectSameMatrix(hitbox.transform().localToWorldMatrix(), BoneInWorld(skeleton));
    // The bone starts at 90 degrees, so 135 proves the animation really moved it; the matrix check
    // alone would also pass on a bone that stood still.
    EXPECT_NEAR(hitbox.transform().rotation(), 135, 0.5);
}

TEST_F(BoneFollowerTest, LeavesWhatItDoesNotFollow) {
    GameObject& fish = scene().CreateGameObject("fish");
    BoneRig::Attach(fish);
    GameObject& hitbox = scene().CreateGameObject("hitbox");
    hitbox.transform().SetParent(&fish.transform());
    hitbox.transform().SetLocalScale({0.5f, 0.5f, 1});
    hitbox.transform().SetLocalPosition({0, 0, -2});
    auto& follower = hitbox.AddComponent<BoneFollower>();
    // Scale following is left at its default and must be off, because the bone's scale of 2 may
    // not reach the hitbox's 0.5.
    follower.followRotation = false;
    ASSERT_TRUE(follower.SetBone("bone"));
    // x and y come from the bone, while z stays at the -2 set above.
    EXPECT_EQ(hitbox.transform().localPosition(), (Vector3{10, 10, -2}));
    EXPECT_EQ(hitbox.transform().localRotation(), 0);
    EXPECT_EQ(hitbox.transform().localScale(), (Vector3{0.5f, 0.5f, 1}));
}

TEST_F(BoneFollowerTest, MissingSkeletonOrBoneMovesNothing) {
    GameObject& loose = scene().CreateGameObject("loose");
    loose.transform().SetPosition({3, 4, 0});
    auto& orphan = loose.AddComponent<BoneFollower>();
    EXPECT_FALSE(orphan.SetBone("bone"));

    GameObject& fish = scene().CreateGameObject("fish");
    BoneRig::Attach(fish);
    GameObject& hitbox = scene().CreateGameObject("hitbox");
    hitbox.transform().SetParent(&fish.transform());
    hitbox.transform().SetLocalPosition({1, 2, 0});
    auto& follower = hitbox.AddComponent<BoneFollower>();
    // The skeleton exists but has no such bone, so this fails for a different reason than the
    // orphan above.
    EXPECT_FALSE(follower.SetBone("fin"));
    // The follower tries again in each frame, and those failed tries must not move anything
    // either.
    Frames(2);
    EXPECT_EQ(loose.transform().position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(hitbox.transform().localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(follower.bone(), nullptr);
}

// The follower remembers where its bone stood among the skeleton's bones; a new bone name or another
// skeleton (with its bones in another order) must still lead it to the right bone.
TEST_F(BoneFollowerTest, FindsItsBoneAgainAfterANewNameOrSkeleton) {
    GameObject& fish = scene().CreateGameObject("fish");
    SkeletonAnimation& rig = BoneRig::Attach(fish);
    GameObject& hitbox = scene().CreateGameObject("hitbox");
    hitbox.transform().SetParent(&fish.transform());
    auto& follower = hitbox.AddComponent<BoneFollower>();
    ASSERT_TRUE(follower.SetBone("bone"));
    EXPECT_EQ(follower.bone(), rig.skeleton()->FindBone("bone"));

    // Changing the field alone must be enough: the remembered place now holds a bone with another
    // name, and the next frame has to notice.
    follower.boneName = "arm";
    Frames(1);
    EXPECT_EQ(follower.bone(), rig.skeleton()->FindBone("arm"));
    ExpectNear(hitbox.transform().localPosition(), {10, 0, 0});

    // "bone" stands second here, and the place "bone" had in the rig holds another bone.
    GameObject& other = scene().CreateGameObject("other");
    auto data = std::make_shared<SkeletonData>("reordered");
    int root = data->AddBone({.name = "root"});
    data->AddBone({.name = "bone", .parent = root, .x = -6, .y = 4});
    data->AddBone({.name = "tail", .parent = root, .x = 30});
    auto& reordered = other.AddComponent<SkeletonAnimation>();
    reordered.skeletonDataAsset = data;
    // Called after the asset is assigned so that the skeleton exists before the follower looks for
    // its bone.
    reordered.Initialize();
    follower.skeletonRenderer = reordered;
    ASSERT_TRUE(follower.SetBone("bone"));
    EXPECT_EQ(follower.bone(), reordered.skeleton()->FindBone("bone"));
    // The hitbox is still a child of the first fish. Neither that fish nor the other object has
    // been moved, so local positions equal the bone's own offsets.
    ExpectNear(hitbox.transform().localPosition(), {-6, 4, 0});
    follower.boneName = "tail";
    Frames(1);
    ExpectNear(hitbox.transform().localPosition(), {30, 0, 0});
    follower.boneName = "arm";  // the rig's, not this skeleton's
    // Follow reports the failure directly, and the bone found earlier must be dropped, not kept as
    // a stale pointer.
    EXPECT_FALSE(follower.Follow());
    EXPECT_EQ(follower.bone(), nullptr);
}

// An engine that never draws leaves the whole pose alone in LateUpdate; a follower must still land on its
// bone exactly where it would in a drawn run, whether it updates before or after its skeleton.
Matrix2D FollowedAfter(bool drawn, bool followerFirst, int frames) {
    // A new engine for each call keeps runs independent. The result is returned by value because
    // the engine ends with the call.
    Engine engine;
    engine.drawing.drawsFrames = drawn;
    Scene& scene = SceneManager::GetActiveScene();
    GameObject& fish = scene.CreateGameObject("fish");
    fish.transform().SetPosition({40, -15, 0});
    fish.transform().SetRotation(30);
    GameObject& hitbox = scene.CreateGameObject("hitbox");
    hitbox.transform().SetParent(&fish.transform());
    SkeletonAnimation* skeleton = followerFirst ? nullptr : &BoneRig::Attach(fish);
    auto& follower = hitbox.AddComponent<BoneFollower>();
    follower.boneName = "bone";
    follower.followScale = true;
    // The rig is attached exactly once, either before the follower or here after it, which decides
    // which of the two updates first.
    if (!skeleton) skeleton = &BoneRig::Attach(fish);
    skeleton->animationState()->SetAnimation(0, "turn", false);
    engine.Run(frames, 1.0f / 60.0f);
    return hitbox.transform().localToWorldMatrix();
}

TEST(BoneFollowerUndrawnTest, LandsWhereADrawnRunPutsIt) {
    for (bool followerFirst : {true, false})
        for (int frames : {1, 12, 45}) {
            SCOPED_TRACE(testing::Message()
                         << "follower first " << followerFirst << ", " << frames << " frames");
            Matrix2D drawn = FollowedAfter(true, followerFirst, frames);
            Matrix2D undrawn = FollowedAfter(false, followerFirst, frames);
            // Exact equality is meant: skipping the drawing must not change even the last bit of
            // the result, so a tolerance would hide a difference.
            EXPECT_EQ(undrawn.a, drawn.a);
            EXPECT_EQ(undrawn.b, drawn.b);
            EXPECT_EQ(undrawn.c, drawn.c);
            EXPECT_EQ(undrawn.d, drawn.d);
            EXPECT_EQ(undrawn.tx, drawn.tx);
            EXPECT_EQ(undrawn.ty, drawn.ty);
        }
}

}  // namespace
