/*
 * Scrolls two backdrops left and moves the left one behind the other when due, at most once per
 * frame; unless both are set, nothing moves.
 */
#include "modes/dynamic_background.h"

#include <utility>

#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace game {

using namespace engine;

void DynamicBackground::Start() {
    if (firstBackground && secondBackground)
        backgroundDistance = secondBackground->localPosition().x - firstBackground->localPosition().x;
}

void DynamicBackground::Update() {
    if (!firstBackground || !secondBackground) return;
    const float step = speed * Time::deltaTime();
    for (Transform* background : {firstBackground.get(), secondBackground.get()}) {
        Vector3 p = background->localPosition();
        background->SetLocalPosition({p.x - step, p.y, p.z});
    }
    const Vector3 second = secondBackground->localPosition();
    if (second.x > 0) return;
    const Vector3 first = firstBackground->localPosition();
    // Placing it relative to the second carries any overshoot along: with a distance of 20 and the
    // second at -0.5, it lands at 19.5 and leaves no gap.
    firstBackground->SetLocalPosition({second.x + backgroundDistance, first.y, first.z});
    // Restores the left-to-right order that the next frame's test depends on.
    std::swap(firstBackground, secondBackground);
}

}  // namespace game
