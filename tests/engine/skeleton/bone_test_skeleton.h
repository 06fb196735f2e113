#pragma once

#include <memory>

#include "engine/object/game_object.h"
#include "engine/skeleton/bounding_box_attachment.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"

namespace test {

// A sword-like rig: root > "arm" (10 units out, turned 90 degrees, doubled) > "bone" (5 units along the arm).
// In skeleton space "bone" therefore sits at (10, 10), pointing up, scaled by 2. The skin "kiem_1_1" holds
// the 4 x 2 hit box "bounding_weapon" on "bone"; the animation "turn" turns "bone" a further 90 degrees in 1
// s.
struct BoneRig {
    static std::shared_ptr<engine::SkeletonData> Make() {
        using namespace engine;
        auto data = std::make_shared<SkeletonData>("rig");
        int root = data->AddBone({.name = "root"});
        int arm =
            data->AddBone({.name = "arm", .parent = root, .x = 10, .rotation = 90, .scaleX = 2, .scaleY = 2});
        int bone = data->AddBone({.name = "bone", .parent = arm, .x = 5});
        int slot =
            data->AddSlot({.name = "bounding_weapon", .bone = bone, .attachmentName = "bounding_weapon"});
        auto box = std::make_shared<BoundingBoxAttachment>("bounding_weapon");
        box->vertices = {{0, -1}, {4, -1}, {4, 1}, {0, 1}};
        data->AddSkin("kiem_1_1").SetAttachment(slot, "bounding_weapon", box);
        data->AddSkin("default");
        data->AddAnimation("turn", 1).RotateBone(bone, {{0, 0}, {1, 90}});
        return data;
    }

    // Puts a built skeleton wearing "kiem_1_1" on `object`.
    static engine::SkeletonAnimation& Attach(engine::GameObject& object) {
        auto& skeleton = object.AddComponent<engine::SkeletonAnimation>();
        skeleton.skeletonDataAsset = Make();
        skeleton.initialSkinName = "kiem_1_1";
        skeleton.Initialize();
        return skeleton;
    }
};

}  // namespace test
