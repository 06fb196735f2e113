#pragma once

#include <memory>

#include "engine/skeleton/bounding_box_attachment.h"
#include "engine/skeleton/point_attachment.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton_data.h"

namespace test {

// A tiny fish: root > arm (10 units out, turned 90 degrees, doubled) > hand (5 units out). Slots: "body" on
// root, "weapon" (a point) and "blade" (a box) on hand, "crown" on root. Skins: "default" (a plain body and
// the mount point), "7" (its own body), "crown_1" (only the crown). Animations: "swim" (1 s, turns the arm by
// 0..90 degrees and tints the body), "die" (0.5 s), "idle" (2 s).
struct TestSkeleton {
    // Slot indices, in the order Make adds them.
    static constexpr int BODY = 0;
    static constexpr int WEAPON = 1;
    static constexpr int BLADE = 2;
    static constexpr int CROWN = 3;

    static std::shared_ptr<engine::RegionAttachment> Region(const std::string& name,
                                                            const std::string& path) {
        auto r = std::make_shared<engine::RegionAttachment>(name);
        r->path = path;
        return r;
    }

    static std::shared_ptr<engine::SkeletonData> Make() {
        using namespace engine;
        auto data = std::make_shared<SkeletonData>("test-fish");
        int root = data->AddBone({.name = "root"});
        int arm =
            data->AddBone({.name = "arm", .parent = root, .x = 10, .rotation = 90, .scaleX = 2, .scaleY = 2});
        int hand = data->AddBone({.name = "hand", .parent = arm, .x = 5});
        data->AddSlot({.name = "body", .bone = root, .attachmentName = "body"});
        data->AddSlot({.name = "weapon", .bone = hand, .attachmentName = "weapon"});
        data->AddSlot({.name = "blade", .bone = hand, .attachmentName = "blade"});
        data->AddSlot({.name = "crown", .bone = root, .attachmentName = "crown"});

        Skin& fallback = data->AddSkin("default");
        fallback.SetAttachment(BODY, "body", Region("body", "plain-body"));
        auto point = std::make_shared<PointAttachment>("weapon");
        point->x = 1;
        fallback.SetAttachment(WEAPON, "weapon", point);
        auto box = std::make_shared<BoundingBoxAttachment>("blade");
        box->vertices = {{0, -1}, {4, -1}, {4, 1}, {0, 1}};
        fallback.SetAttachment(BLADE, "blade", box);
        data->AddSkin("7").SetAttachment(BODY, "body", Region("body", "fish-7-body"));
        data->AddSkin("crown_1").SetAttachment(CROWN, "crown", Region("crown", "gold-crown"));

        data->AddAnimation("swim", 1.0f)
            .RotateBone(arm, {{0, 0}, {1, 90}})
            .ColorSlot(BODY, {{0, Color::white()}, {1, Color{1, 0, 0, 1}}});
        data->AddAnimation("die", 0.5f);
        data->AddAnimation("idle", 2.0f);
        return data;
    }
};

}  // namespace test
