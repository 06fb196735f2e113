#include "engine/skeleton/skeleton_graphic.h"

#include "engine/time/time.h"

namespace engine {

float SkeletonGraphic::FrameDeltaTime() const { return unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(); }

}  // namespace engine
