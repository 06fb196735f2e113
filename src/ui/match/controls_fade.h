#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Image;
class Joystick;
class PressButton;
}  // namespace engine

namespace game {

// Shows the on-screen stick and boost button (every image under this object) while the player plays by
// touch, and fades them out once the player has played `fadeDelay` seconds with the keyboard, the mouse or a
// gamepad; a touch, or a pointer holding one of them, brings them back at once. Only their look fades:
// faded, they still take presses. Runs on real time, so a slowed or frozen match fades them all the same.
// Every match starts with them shown.
class ControlsFade : public engine::Component {
public:
    float fadeDelay = 3;
    float fadeDuration = 0.5f;
    // Scene: the controls whose holding keeps them shown; either may be missing.
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::PressButton> button;

    // 1 fully shown, 0 faded out.
    float visibility() const { return shown; }

protected:
    void Start() override;
    void Update() override;

private:
    struct FadedImage {
        engine::Ref<engine::Image> image;
        float alpha = 1;  // as built
    };

    bool Held() const;
    void Apply();

    std::vector<FadedImage> images;
    float shown = 1;
    float untouchedSeconds = 0;  // played since the last touch with another device
};

}  // namespace game
