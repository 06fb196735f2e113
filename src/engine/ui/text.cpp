#include "engine/ui/text.h"

#include "engine/object/rect_transform.h"

namespace engine {

RectTransform* Text::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

}  // namespace engine
