#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A stand-alone bone-splitting effect: the upper half swells and floats up, the lower half sinks; both
// fade out, then the object is destroyed.
class DeadBone final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> boneUpRenderer;
    engine::Ref<engine::SpriteRenderer> boneDownRenderer;

protected:
    void Start() override;

private:
    void PlayUpperHalf(engine::SpriteRenderer& bone);
    void PlayLowerHalf(engine::SpriteRenderer& bone);
};

}  // namespace game
