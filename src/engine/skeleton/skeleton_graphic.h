#pragma once

#include "engine/object/rect_transform.h"
#include "engine/skeleton/skeleton_component.h"

namespace engine {

// A skeleton drawn in the UI canvas, on an object with a RectTransform (the skeleton's origin sits at the
// rectangle's pivot). It follows game time unless `unscaledTime` is set, so popups can animate while the game
// is paused.
class SkeletonGraphic : public SkeletonComponent {
public:
    SkeletonGraphic() : SkeletonComponent(Role::Ui) {}

    bool unscaledTime = false;

    // The object's rectangle; null when the object was made without one.
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

protected:
    float FrameDeltaTime() const override;
    void Render(RenderContext& context) override;
};

}  // namespace engine
