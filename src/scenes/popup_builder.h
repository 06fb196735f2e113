#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/ui/image.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class PanelFit;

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
    // The gold rim behind a control of `size` at `anchor` + `position`, a little larger than it and hidden
    // until the control takes the focus (the control's Button shows it). Build it before the control, so it
    // draws behind.
    static engine::GameObject& FocusRim(engine::Scene& scene, const std::string& name,
                                        engine::Transform& parent, engine::Vector2 anchor,
                                        engine::Vector2 position, engine::Vector2 size,
                                        const std::string& sprite = "button_focus",
                                        engine::Image::Type type = engine::Image::Type::Sliced);
    // Lists `button` with its focus rim among the pieces that move to `tall` in `fit`'s tall layout.
    static void PlaceTall(PanelFit& fit, engine::Button& button, engine::Vector2 tall);
    // A full-screen black layer that stops every press, built inactive.
    static engine::Image& Dimmer(engine::Scene& scene, engine::Transform& parent);
};

}  // namespace game
