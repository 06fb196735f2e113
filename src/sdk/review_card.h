#pragma once

#include <array>
#include <functional>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace sdk {

// The review flow's card on the overlay canvas: a cover that takes every press, "Rate this game" with five
// stars the player may tap, and Submit / Not now. Either button ends the flow; what was chosen stays with
// the card. Runs in real time.
class ReviewCard : public engine::Component {
public:
    static constexpr int STARS = 5;

    // Opens the card; `onClosed` runs once when the player leaves it.
    static ReviewCard& Open(std::function<void()> onClosed);
    static bool IsOpen();

    void TapStar(int index);
    void Close();
    int stars() const { return chosen; }

private:
    void Build();

    std::function<void()> onClosed;
    std::array<engine::Ref<engine::Image>, STARS> starImages;
    int chosen = 0;
    engine::Subscriptions subscriptions;
};

}  // namespace sdk
