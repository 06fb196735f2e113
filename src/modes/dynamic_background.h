#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

namespace game {

// The bonus race's endless sea: two copies of the backdrop side by side slide left at `speed`; once the
// second has reached the middle of its holder (x <= 0), the first is put one `backgroundDistance` beyond
// it and the two swap roles, so the water never runs out. Positions are local to the holder, which rides
// with the race's camera.
class DynamicBackground : public engine::Component {
public:
    engine::Ref<engine::Transform> firstBackground;   // scene
    engine::Ref<engine::Transform> secondBackground;  // scene, to the right of the first
    float speed = 0;                                  // units per second
    float backgroundDistance = 0;                     // second.x - first.x, taken at start

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
