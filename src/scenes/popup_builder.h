#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace game {

// Builds popups in the game's look: a centred navy panel with its title on its top edge, orange primary and
// navy secondary buttons with the gold focus rim, the green watch-an-ad badge, the dimmer behind popups.
// Every popup takes the keyboard and gamepad focus (a FocusGroup on its root) while it is open.
class PopupBuilder {
public:
    enum class Kind { Primary, Secondary };

    static constexpr engine::Vector2 BUTTON_SIZE{400, 130};

    // A popup root covering `parent`, built inactive, with a panel of `size` (at most 1400 wide) in its
    // middle. Returns the panel; the popup is the panel's parent.
    static engine::RectTransform& Panel(engine::Scene& scene, const std::string& name,
                                        engine::Transform& parent, engine::Vector2 size,
                                        const std::string& title);
    // A button with `label` on `parent`, anchored at `anchor` (fractions of the parent) and offset by
    // `position`; with `watchAd` it carries the watch-an-ad badge on its corner.
    static engine::Button& TextButton(engine::Scene& scene, const std::string& name,
                                      engine::Transform& parent, const std::string& label, Kind kind,
                                      engine::Vector2 anchor, engine::Vector2 position, bool watchAd = false);
    // A full-screen black layer that stops every press, built inactive.
    static engine::Image& Dimmer(engine::Scene& scene, engine::Transform& parent);
};

}  // namespace game
