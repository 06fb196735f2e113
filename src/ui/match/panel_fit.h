#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/ref.h"
#include "engine/ui/fit_to_canvas.h"

namespace engine {
class RectTransform;
}

namespace game {

// Keeps a popup's panel inside its parent on any screen shape: it fits as engine::FitToCanvas fits, with the
// bottom banner's strip kept clear above and below (a centred panel keeps it on both sides). On a canvas
// taller than wide (a phone held upright) a panel with a tall layout takes `tallSize` and moves its listed
// pieces to their tall places (and sizes) before it fits, so it stays readable instead of shrinking to a
// strip.
class PanelFit : public engine::FitToCanvas {
public:
    static constexpr float BANNER_STRIP = 140;

    struct Placement {
        engine::Ref<engine::RectTransform> piece;
        engine::Vector2 tall;        // its anchored position in the tall layout
        engine::Vector2 tallSize{};  // its size there; zero keeps the size it has
    };

    PanelFit() { marginY = BANNER_STRIP; }

    // The tall layout; none when `tallSize` is zero.
    engine::Vector2 tallSize;
    std::vector<Placement> tallPlacements;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ChooseLayout();
    void UseLayout(engine::RectTransform& panel, bool tall);

    bool laidOutTall = false;
    struct Wide {
        engine::Vector2 position;
        engine::Vector2 size;
    };
    engine::Vector2 wideSize;
    std::vector<Wide> widePieces;
};

}  // namespace game
