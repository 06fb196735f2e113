#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/object/rect_transform.h"

namespace engine {

void Image::SetFillAmount(float value) { fill = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite->size);
}

RectTransform* Image::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

}  // namespace engine
