/*
 * Pushes its rectangle, with the matrix that places it, as a UI clip; without a RectTransform it
 * pushes nothing.
 */
#include "engine/ui/mask.h"

#include "engine/object/rect_transform.h"
#include "engine/render/render_context.h"

namespace engine {

RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Mask::Render(RenderContext& context) {
    if (RectTransform* rect = rectTransform()) context.PushUiClip(rect->rect(), rect->localToWorldMatrix());
}

}  // namespace engine
