/*
 * Checks the geometry and contents of the fish skeleton that FishSkeletonBuilder produces, from
 * raw outlines up to posed skeletons. Most tests fetch the shared data through
 * SkeletonLibrary::Fish() and walk its skins by name; two others bypass the library and call
 * LayoutOf and BodyOutline directly, with species values they choose themselves. The small polygon
 * helpers at the top judge winding and self-crossing for the outline test, while ArtProbe::Inside
 * answers the containment questions. Fish face towards positive x throughout, so the smallest x of
 * an outline is the tail and the largest is the snout.
 */
#include "art/fish_skeleton_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "art/skeleton_library.h"
#include "engine/skeleton/bounding_box_attachment.h"
#include "engine/skeleton/point_attachment.h"
#include "engine/skeleton/skeleton.h"
#include "support/art_probe.h"

using namespace engine;
using game::FishSkeletonBuilder;
using game::FishSpecies;
using game::SkeletonLibrary;

namespace {

using test::ArtProbe;

// Skins are numbered from 1, so the loop includes FISH_SKIN_COUNT itself. Crown skins are left out
// because they carry no body, and the tests that use this list expect one.
std::vector<std::string> BodySkinNames() {
    std::vector<std::string> names{"default"};
    for (int type = 1; type <= FishSkeletonBuilder::FISH_SKIN_COUNT; ++type)
        names.push_back(std::to_string(type));
    return names;
}

// Shoelace sum: half the total of the cross products of neighbouring points, with the modulo
// joining the last point to the first. The square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 =
// 2, so an area of 1; the same points in reverse order give -1. A positive result therefore means
// counter-clockwise with y pointing up.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) area += Vector2::Cross(p[i], p[(i + 1) % p.size()]);
    return area / 2;
}

// Two segments cross when the ends of each lie on opposite sides of the other, which makes both
// products negative. The comparison is strict: an end that lies exactly on the other line gives a
// product of 0 and does not count as a crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    auto side = [](Vector2 p, Vector2 q, Vector2 r) { return Vector2::Cross(q - p, r - p); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Compares each pair of edges that do not share a corner, which is why j starts at i + 2. With
// four points the pairs tested are edges 0 and 2, then 1 and 3. The cost grows with the square of
// the point count, which is fine for outlines of this size.
bool IsSimple(const std::vector<Vector2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    return true;
}

// The arena boss and every fish: the lookup falls back to "default", so a fish skin that missed a part
// would silently show the boss's part.
TEST(FishSkeletonBuilderTest, EveryFishSkinFillsEveryPartOfTheBossSkin) {
    auto data = SkeletonLibrary::Fish();
    auto boss = data->defaultSkin();
    ASSERT_NE(boss, nullptr);
    // The exact count keeps the loop below from passing on a boss skin that has lost parts, since
    // that loop checks just what the boss skin holds.
    EXPECT_EQ(boss->attachments().size(), 8u);
    for (const std::string& name : BodySkinNames()) {
        auto skin = data->FindSkin(name);
        ASSERT_NE(skin, nullptr) << name;
        // The key is a slot index and an attachment name. The question goes to the skin itself and
        // not to a Skeleton, so the fallback to the default skin cannot hide a gap.
        for (const auto& [key, attachment] : boss->attachments())
            EXPECT_NE(skin->GetAttachment(key.first, key.second), nullptr) << name << " lacks " << key.second;
    }
}

TEST(FishSkeletonBuilderTest, CrownSkinsHoldOnlyTheCrownSlot) {
    auto data = SkeletonLibrary::Fish();
    int crownSlot = data->FindSlotIndex(FishSkeletonBuilder::SLOT_CROWN);
    for (int crown = 1; crown <= FishSkeletonBuilder::CROWN_COUNT; ++crown) {
        auto skin = data->FindSkin(FishSkeletonBuilder::CrownSkinName(crown));
        ASSERT_NE(skin, nullptr);
        // A fatal check, because the next line reads the first attachment without looking whether
        // there is one. An extra attachment here would replace a body part when a crown is mixed
        // over a fish.
        ASSERT_EQ(skin->attachments().size(), 1u);
        EXPECT_EQ(skin->attachments().begin()->first.first, crownSlot);
    }
}

TEST(FishSkeletonBuilderTest, BodyOutlinesAreSimpleCounterClockwiseAndNotchedAtTheTail) {
    auto data = SkeletonLibrary::Fish();
    int slot = data->FindSlotIndex("bounding_fish");
    for (const std::string& name : BodySkinNames()) {
        auto attachment = data->FindSkin(name)->GetAttachment(slot, "bounding_fish");
        ASSERT_NE(attachment, nullptr) << name;
        const auto* box = attachment->As<BoundingBoxAttachment>();
        ASSERT_NE(box, nullptr) << name;
        const std::vector<Vector2>& outline = box->vertices;
        // Must stop the test on a short outline: the extremes taken below are dereferenced and
        // need at least one point.
        ASSERT_GE(outline.size(), 8u) << name;
        EXPECT_GT(SignedArea(outline), 0) << name << " must wind counter-clockwise";
        EXPECT_TRUE(IsSimple(outline)) << name << " crosses itself";
        auto range = std::minmax_element(outline.begin(), outline.end(),
                                         [](Vector2 a, Vector2 b) { return a.x < b.x; });
        float tailTips = range.first->x;
        float length = range.second->x - tailTips;
        // The tail's notch is a point behind the body but in front of the tail's tips.
        bool notched = std::any_of(outline.begin(), outline.end(), [&](Vector2 v) {
            // The notch has to sit exactly on the centre line, more than half a unit ahead of the
            // tips and within the rear 30 % of the length. For an outline from x = -50 to 50 that
            // is between -49.5 and -20.
            return v.y == 0 && v.x > tailTips + 0.5f && v.x < tailTips + length * 0.3f;
        });
        EXPECT_TRUE(notched) << name;
    }
}

// What swings under the body must stay under it, or a swimming fish shows the seams: the tail's root, the
// dorsal fin's base, the side fin's hinge and the eye, for every body kind and fin kind at the extremes of
// the content's proportions.
TEST(FishSkeletonBuilderTest, HiddenRootsOfTheFinsStayUnderTheBody) {
    // Pairs of length and height: short and tall, long and thin, and one in between.
    const std::vector<std::pair<float, float>> proportions{{0.8f, 0.92f}, {1.65f, 0.28f}, {1.2f, 0.5f}};
    // Both loops count through the enum values from 0, so they rely on Spiky and Spike being the
    // last enumerators. A kind added after them is not covered until the bound is moved.
    for (int body = 0; body <= static_cast<int>(FishSpecies::Body::Spiky); ++body)
        for (int fin = 0; fin <= static_cast<int>(FishSpecies::Fin::Spike); ++fin)
            for (const auto& [length, height] : proportions) {
                FishSpecies s;
                s.body = static_cast<FishSpecies::Body>(body);
                s.fin = static_cast<FishSpecies::Fin>(fin);
                s.length = length;
                s.height = height;
                FishSkeletonBuilder::Layout layout = FishSkeletonBuilder::LayoutOf(s);
                std::string name = "body " + std::to_string(body) + " fin " + std::to_string(fin) +
                                   " length " + std::to_string(length);
                const std::vector<Vector2>& tail = layout.tail;
                // The order of the layout's points matters here: the last two points of the tail
                // are taken as its root. Reordering them in the builder would make this check look
                // at the wrong corners.
                EXPECT_TRUE(ArtProbe::Inside(layout.body, tail[tail.size() - 2])) << name << ": tail root";
                EXPECT_TRUE(ArtProbe::Inside(layout.body, tail.back())) << name << ": tail root";
                EXPECT_TRUE(ArtProbe::Inside(layout.body, layout.finTop.back())) << name << ": dorsal base";
                // The dorsal base is taken as the last point of finTop and the fourth from the
                // end, so the outline needs at least four points.
                EXPECT_TRUE(ArtProbe::Inside(layout.body, layout.finTop[layout.finTop.size() - 4]))
                    << name << ": dorsal base";
                // The hinge is the midpoint between the fin's first and last points, so one of
                // those two may lie outside the body without failing.
                EXPECT_TRUE(ArtProbe::Inside(layout.body, (layout.fin.front() + layout.fin.back()) * 0.5f))
                    << name << ": hinge";
                // Half the eye's size serves as its radius. The four points tested are right,
                // left, above and below the centre, with r.x reused as the vertical reach.
                Vector2 r{layout.eyeSize / 2, 0};
                for (Vector2 edge : {layout.eye + r, layout.eye - r, layout.eye + Vector2{0, r.x},
                                     layout.eye - Vector2{0, r.x}})
                    EXPECT_TRUE(ArtProbe::Inside(layout.body, edge)) << name << ": eye";
            }
}

// Measures the horizontal extent of the outline, which must equal length times UNIT. The other
// species fields keep their defaults, so the two fish differ in length alone.
TEST(FishSkeletonBuilderTest, LongerSpeciesGetLongerOutlines) {
    FishSpecies shortFish;
    shortFish.length = 0.8f;
    FishSpecies longFish;
    longFish.length = 1.6f;
    auto extent = [](const std::vector<Vector2>& outline) {
        auto [lo, hi] = std::minmax_element(outline.begin(), outline.end(),
                                            [](Vector2 a, Vector2 b) { return a.x < b.x; });
        return hi->x - lo->x;
    };
    float shortLength = extent(FishSkeletonBuilder::BodyOutline(shortFish));
    float longLength = extent(FishSkeletonBuilder::BodyOutline(longFish));
    EXPECT_NEAR(shortLength, 0.8f * FishSkeletonBuilder::UNIT, 0.01f);
    EXPECT_NEAR(longLength, 1.6f * FishSkeletonBuilder::UNIT, 0.01f);
}

// The sword mounts where the snout is drawn: at the front of the body's outline, on the centre line.
TEST(FishSkeletonBuilderTest, SwordMountSitsAtTheSnoutOfEverySkin) {
    auto data = SkeletonLibrary::Fish();
    for (const std::string& name : BodySkinNames()) {
        Skeleton skeleton(data);
        skeleton.SetSkin(name);
        // World positions are read below, so the transforms are computed first, after the skin is
        // chosen. No animation is applied, which leaves the skeleton in its setup pose.
        skeleton.UpdateWorldTransform();
        auto mount = skeleton.GetPointWorldPosition("weapon", "weapon");
        std::vector<Vector2> outline = skeleton.GetBoundingBoxWorldVertices("bounding_fish", "bounding_fish");
        ASSERT_TRUE(mount.has_value()) << name;
        ASSERT_FALSE(outline.empty()) << name;
        float nose = std::max_element(outline.begin(), outline.end(), [](Vector2 a, Vector2 b) {
                         return a.x < b.x;
                     })->x;
        EXPECT_LE(mount->x, nose) << name;
        // The mount may lie up to one unit behind the foremost point of the outline but not ahead
        // of it, so the sword starts inside the snout without a gap.
        EXPECT_GT(mount->x, nose - 1.0f) << name;
        EXPECT_NEAR(mount->y, 0, 1e-4) << name;
    }
}

// Looks at which bones the animations key and not at sampled poses: a timeline on "bone" or "head"
// fails even if its values would move nothing.
TEST(FishSkeletonBuilderTest, SwimMovesTheTailButNeverTheBodyOrSnout) {
    auto data = SkeletonLibrary::Fish();
    for (const char* name : {"Swim", "Swim_fast", "idle"}) {
        const Animation* animation = data->FindAnimation(name);
        ASSERT_NE(animation, nullptr);
        bool movesTail = false;
        for (const BoneTimeline& t : animation->boneTimelines()) {
            // A timeline stores its bone as an index into the skeleton's bone list, so the name
            // has to be looked up there.
            const std::string& bone = data->bones()[static_cast<size_t>(t.bone())].name;
            EXPECT_NE(bone, "bone") << name;
            EXPECT_NE(bone, "head") << name;
            movesTail = movesTail || bone == "tail";
        }
        EXPECT_TRUE(movesTail) << name;
    }
}

}  // namespace
