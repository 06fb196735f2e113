#include "engine/skeleton/skeleton_animation.h"

#include "engine/time/time.h"

namespace engine {

float SkeletonAnimation::FrameDeltaTime() const { return Time::deltaTime(); }

}  // namespace engine
