#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// The bonus race's camera: keeps the race fish `lead` units left of the view's middle (so what comes at it
// is in sight) on the race's centre line, and sizes the view to show at least `halfHeight` above and below
// that line and `halfWidth` to either side, whatever the screen's shape.
class RaceCamera : public engine::Component {
public:
    engine::Ref<engine::Transform> target;  // scene: the race fish
    float lead = 600;
    float halfHeight = 800;
    float halfWidth = 1200;

    // The orthographic size that shows both half-extents on a screen of `aspect` (width / height).
    static float SizeFor(float aspect, float halfHeight, float halfWidth);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> camera;
};

}  // namespace game
