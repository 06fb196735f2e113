#pragma once

#include "engine/skeleton/skeleton_component.h"

namespace engine {

// A skeleton in the world (a fish body, a sword, a key, the cage). It follows game time: it slows with the
// time scale and stands still at time scale 0.
class SkeletonAnimation : public SkeletonComponent {
protected:
    float FrameDeltaTime() const override;
};

}  // namespace engine
