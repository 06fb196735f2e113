#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// One demo object of the tutorial's intro, looping for as long as it shows: it glides to `destination` and,
// when it has a death effect, dies there (its body gives way to the two halves of its skeleton flying apart
// and a hit burst), holds a second, and starts again from where it began.
class TutorialObject : public engine::Component {
public:
    engine::Vector2 destination;  // local (anchored) place the glide ends on
    float moveTime = 2;           // seconds of the glide
    engine::Ease ease = engine::Ease::OutQuad;
    // The death effect, optional: children "bone-up", "bone-down" (pictures) and "Hit" (a particle effect).
    engine::Ref<engine::GameObject> deadEff;

    // Throws the two halves apart and bursts the hit.
    void PlayDeadEff();
    // Shows every child but the death effect (true), or only the death effect (false).
    void ActiveChild(bool toActive);

protected:
    void Start() override;

private:
    static constexpr float HOLD_SECONDS = 1;
    engine::Routine Loop();

    engine::Vector2 startPosition;
    engine::Ref<engine::RectTransform> boneUp;
    engine::Ref<engine::RectTransform> boneDown;
    engine::Ref<engine::Image> boneUpRenderer;
    engine::Ref<engine::Image> boneDownRenderer;
};

}  // namespace game
