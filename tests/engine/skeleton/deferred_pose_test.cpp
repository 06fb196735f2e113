#include "engine/skeleton/deferred_pose.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/object/scene.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"

using namespace engine;

namespace {

// root > spine > tail, and root > fin. "swim" (1 s) turns the tail, moves the fin and tints and switches the
// body slot; "lunge" (0.5 s) stretches the spine and turns the tail further, over what "swim" gives it.
struct Rig {
    static constexpr int BODY = 0;

    static std::shared_ptr<SkeletonData> Make() {
        auto data = std::make_shared<SkeletonData>("deferred-rig");
        int root = data->AddBone({.name = "root"});
        int spine = data->AddBone({.name = "spine", .parent = root, .x = 4, .rotation = 10});
        int tail = data->AddBone({.name = "tail", .parent = spine, .x = -6, .scaleX = 1.5f});
        int fin = data->AddBone({.name = "fin", .parent = root, .y = 3});
        data->AddSlot({.name = "body", .bone = spine, .attachmentName = "calm"});
        data->AddSlot({.name = "fin", .bone = fin, .attachmentName = "fin"});
        Skin& skin = data->AddSkin("default");
        for (const char* name : {"calm", "angry"}) skin.SetAttachment(BODY, name, Region(name));
        skin.SetAttachment(1, "fin", Region("fin"));
        data->AddAnimation("swim", 1)
            .RotateBone(tail, {{0, 0}, {0.5f, 30}, {1, 0}})
            .TranslateBone(fin, {{0, 0, 0}, {1, 2, -1}})
            .ColorSlot(BODY, {{0, Color::white()}, {1, Color{1, 0.5f, 0.25f, 1}}})
            .SwitchAttachment(BODY, {{0, "calm"}, {0.6f, "angry"}});
        data->AddAnimation("lunge", 0.5f)
            .ScaleBone(spine, {{0, 1, 1}, {0.5f, 1.4f, 0.8f}})
            .RotateBone(tail, {{0, -10}, {0.5f, 20}});
        return data;
    }

    static std::shared_ptr<RegionAttachment> Region(const std::string& name) {
        auto region = std::make_shared<RegionAttachment>(name);
        region->path = name;
        return region;
    }
};

// Every value a pose writes, bit for bit: the deferred pose must write the very floats an immediate pose
// writes.
struct PoseValues {
    std::vector<std::array<float, 5>> bones;
    std::vector<Color> colors;
    std::vector<std::string> attachments;

    explicit PoseValues(const Skeleton& skeleton) {
        for (const Bone& b : skeleton.bones()) bones.push_back({b.x, b.y, b.rotation, b.scaleX, b.scaleY});
        for (const Slot& slot : skeleton.slots()) {
            colors.push_back(slot.color);
            attachments.push_back(slot.attachmentName());
        }
    }
};

void ExpectSamePose(const Skeleton& actual, const PoseValues& expected) {
    PoseValues got(actual);
    EXPECT_EQ(got.bones, expected.bones);
    EXPECT_EQ(got.colors, expected.colors);
    EXPECT_EQ(got.attachments, expected.attachments);
}

void ExpectSamePose(const Skeleton& actual, const Skeleton& expected) {
    ExpectSamePose(actual, PoseValues(expected));
}

// One state, and two skeletons: one posed at once, one through a deferred pose.
struct Pair {
    std::shared_ptr<SkeletonData> data = Rig::Make();
    AnimationState state{data};
    Skeleton posed{data};
    Skeleton deferred{data};
    DeferredPose pose;

    Pair() {
        posed.SetToSetupPose();
        deferred.SetToSetupPose();
        state.SetAnimation(0, "swim", true);
        state.SetAnimation(1, "lunge", false);
    }

    void Step(float seconds) {
        state.Update(seconds);
        state.Apply(posed);
        pose.Take(state, deferred);
    }
};

struct ChainCase {
    const char* label;
    std::vector<std::string> readFirst;  // the chains written before the whole pose
    float seconds;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.label; }

class DeferredPoseChainTest : public testing::TestWithParam<ChainCase> {};

// A read chain holds exactly the immediate pose, whatever was read before, and so does the whole skeleton
// once written.
TEST_P(DeferredPoseChainTest, WritesWhatAnImmediatePoseWrites) {
    const ChainCase& c = GetParam();
    Pair pair;
    pair.Step(c.seconds);
    for (const std::string& name : c.readFirst) {
        const Bone& bone = *pair.deferred.FindBone(name);
        pair.pose.WriteChain(pair.deferred, bone);
        for (const Bone* b = &bone; b; b = b->parent()) {
            const Bone& e = *pair.posed.FindBone(b->name());
            SCOPED_TRACE(b->name());
            EXPECT_EQ(b->x, e.x);
            EXPECT_EQ(b->y, e.y);
            EXPECT_EQ(b->rotation, e.rotation);
            EXPECT_EQ(b->scaleX, e.scaleX);
            EXPECT_EQ(b->scaleY, e.scaleY);
        }
    }
    EXPECT_TRUE(pair.pose.pending());
    pair.pose.WriteAll(pair.deferred);
    EXPECT_FALSE(pair.pose.pending());
    ExpectSamePose(pair.deferred, pair.posed);
}

INSTANTIATE_TEST_SUITE_P(Chains, DeferredPoseChainTest,
                         testing::Values(ChainCase{"nothing read", {}, 0.2f},
                                         ChainCase{"tail under both tracks", {"tail"}, 0.3f},
                                         ChainCase{"fin then tail", {"fin", "tail"}, 0.7f},
                                         ChainCase{"spine then its child", {"spine", "tail"}, 0.45f},
                                         ChainCase{"past the lunge", {"tail"}, 0.9f},
                                         ChainCase{"root only", {"root"}, 0.1f}),
                         [](const testing::TestParamInfo<ChainCase>& info) {
                             std::string name = info.param.label;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The pose is the one taken: whatever the state plays afterwards does not reach it.
TEST(DeferredPoseTest, KeepsThePoseItTookWhileTheStateMovesOn) {
    Pair pair;
    pair.Step(0.3f);
    pair.state.SetAnimation(1, "swim", false);
    pair.state.Update(0.2f);
    pair.pose.WriteChain(pair.deferred, *pair.deferred.FindBone("tail"));
    pair.pose.WriteAll(pair.deferred);
    ExpectSamePose(pair.deferred, pair.posed);
}

// A switched attachment stays after its track is gone, so it is switched when the pose is taken, even if the
// pose is never written.
TEST(DeferredPoseTest, SwitchesAttachmentsAtOnce) {
    Pair pair;
    pair.Step(0.7f);
    EXPECT_EQ(pair.deferred.slots()[Rig::BODY].attachmentName(), "angry");
    pair.state.ClearTracks();
    pair.Step(1.0f / 60);  // a new pose, the pending one never written
    pair.pose.WriteAll(pair.deferred);
    ExpectSamePose(pair.deferred, pair.posed);
    EXPECT_EQ(pair.deferred.slots()[Rig::BODY].attachmentName(), "angry");
}

// A pose written once is not written again: a bone changed by hand afterwards keeps the change.
TEST(DeferredPoseTest, WritesAPoseOnce) {
    Pair pair;
    pair.Step(0.25f);
    pair.pose.WriteAll(pair.deferred);
    pair.deferred.FindBone("tail")->rotation = 77;
    pair.pose.WriteChain(pair.deferred, *pair.deferred.FindBone("tail"));
    pair.pose.WriteAll(pair.deferred);
    EXPECT_EQ(pair.deferred.FindBone("tail")->rotation, 77);
}

// A skeleton in an engine that never draws hands out the pose a drawn engine has, frame after frame, also
// when its animation is changed between its Update and the read.
PoseValues PlayedPose(bool drawn, int frames) {
    Engine engine;
    engine.drawing.drawsFrames = drawn;
    GameObject& fish = SceneManager::GetActiveScene().CreateGameObject("fish");
    auto& skeleton = fish.AddComponent<SkeletonAnimation>();
    skeleton.skeletonDataAsset = Rig::Make();
    skeleton.startingAnimation = "swim";
    skeleton.loop = true;
    skeleton.Initialize();
    skeleton.animationState()->SetAnimation(1, "lunge", true);
    engine.Run(frames, 1.0f / 60);
    skeleton.animationState()->SetAnimation(1, "swim", false);
    return PoseValues(*skeleton.skeleton());
}

TEST(DeferredPoseTest, UndrawnSkeletonGivesTheDrawnPose) {
    for (int frames : {1, 17, 40, 75}) {
        SCOPED_TRACE(frames);
        PoseValues drawn = PlayedPose(true, frames);
        PoseValues undrawn = PlayedPose(false, frames);
        EXPECT_EQ(undrawn.bones, drawn.bones);
        EXPECT_EQ(undrawn.colors, drawn.colors);
        EXPECT_EQ(undrawn.attachments, drawn.attachments);
    }
}

}  // namespace
