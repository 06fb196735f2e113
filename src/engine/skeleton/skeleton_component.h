#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/renderable.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/deferred_pose.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Painter;
struct Sprite;

// What SkeletonAnimation (world) and SkeletonGraphic (UI) share: a Skeleton and its AnimationState built from
// `skeletonDataAsset` when the component wakes (or, when the data comes later, on the next access or Update),
// advanced every Update by the frame time times `timeScale`, posed, and brought to world transforms in
// LateUpdate (unless the engine never draws: then the pose is written where it is read, see DeferredPose,
// and only followed bones are brought to world transforms, by their followers), and the painting of its
// region pictures. Skeleton space is the object's local space; use the
// transform for world space.
class SkeletonComponent : public Renderable {
public:
    // Set before the component wakes (in the template or scene builder).
    std::shared_ptr<const SkeletonData> skeletonDataAsset;
    // Skin put on at start (none when empty).
    std::string initialSkinName;
    // Animation started on track 0 at start (none when empty), looping when `loop`.
    std::string startingAnimation;
    bool loop = false;
    // Speed of this skeleton relative to its clock; 0 holds it still.
    float timeScale = 1;

    // Builds the skeleton and animation state once, in the setup pose with the initial skin and starting
    // animation applied. Returns false while there is no skeletonDataAsset (nothing is built).
    bool Initialize();
    // True once built.
    bool valid() const { return built.has_value(); }
    // The skeleton and its animation state, built on first access; null without skeletonDataAsset. The
    // skeleton comes with its whole current pose written.
    engine::Skeleton* skeleton();
    AnimationState* animationState();
    // For a reader of single bones (a bone follower): the skeleton as skeleton() gives it, but with a pose
    // still pending left so; PoseChain each bone before reading it.
    engine::Skeleton* skeletonForBones();
    // Writes a pending pose into `bone` (of this skeleton) and the bones above it.
    void PoseChain(const Bone& bone);

protected:
    explicit SkeletonComponent(Role role) : Renderable(role) {}

    void Awake() override { Initialize(); }
    void Update() override;
    void LateUpdate() override;

    // Seconds this frame on the clock the skeleton follows, before `timeScale`.
    virtual float FrameDeltaTime() const = 0;

    // The skeleton when it shows anything: built and not wholly transparent; null otherwise.
    const engine::Skeleton* shownSkeleton() const;
    // Paints the region attachments slot by slot, in draw order, through `painter` in skeleton space; each
    // picture is described in `scratch`.
    void PaintRegions(Painter& painter, Sprite& scratch) const;

private:
    struct Built {
        engine::Skeleton skeleton;
        AnimationState state;
        DeferredPose pose;  // pending only in an engine that never draws
    };
    std::optional<Built> built;
};

}  // namespace engine
