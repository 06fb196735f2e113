#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

// Gives a UI element a second place for narrow screens (a phone held upright): while its canvas is less
// than `maxWidth` canvas units wide the element sits at `narrowPosition`, otherwise where it was laid out.
// Its RectTransform keeps its anchors; only the anchored position changes. Checked every frame, so turning
// or resizing the window moves it at once.
class NarrowPlacement : public Component {
public:
    float maxWidth = 1400;
    Vector2 narrowPosition;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Vector2 widePosition;
};

}  // namespace engine
