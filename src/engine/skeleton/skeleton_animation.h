#pragma once

#include "engine/skeleton/skeleton_component.h"

namespace engine {

// A skeleton in the world (a fish body, a sword, a key, the cage). It follows game time: it slows with the
// time scale and stands still at time scale 0.
class SkeletonAnimation : public SkeletonComponent {
public:
    SkeletonAnimation() : SkeletonComponent(Role::World) {}

protected:
    float FrameDeltaTime() const override;
    // Culled as a whole by the boxes of its region pictures; it sorts on the default layer at order 0.
    void Render(RenderContext& context) override;
};

}  // namespace engine
