/*
 * Paints a skeleton in the UI through its object's local-to-world matrix, and nothing while it is
 * unbuilt or wholly transparent.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/render/render_context.h"
#include "engine/time/time.h"

namespace engine {

float SkeletonGraphic::FrameDeltaTime() const {
    return unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void SkeletonGraphic::Render(RenderContext& context) {
    if (shownSkeleton())
        PaintRegions(context.BeginUi(transform().localToWorldMatrix()), context.scratchSprite());
}

}  // namespace engine
