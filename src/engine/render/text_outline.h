#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/painter.h"

namespace engine {

// A dark rim round every glyph of a label, so that light text reads over the bright parts of the sea. The
// rim is the text itself drawn `width` units off in eight directions, behind the text; a width of 0 (or a
// transparent colour) draws none.
struct TextOutline {
    Color color{0.02f, 0.05f, 0.12f, 0.9f};
    float width = 0;

    bool visible() const { return width > 0 && color.a > 0; }

    // Calls `draw(rimColour)` once per direction with the painter moved by that offset (in the painter's
    // local units); `alpha` fades the rim with its text. Draw the text itself afterwards.
    template <class Draw>
    void Paint(Painter& painter, float alpha, Draw&& draw) const {
        if (!visible()) return;
        const Color rim{color.r, color.g, color.b, color.a * alpha};
        for (Vector2 direction : DIRECTIONS) {
            painter.Save();
            painter.Translate(direction * width);
            draw(rim);
            painter.Restore();
        }
    }

private:
    static constexpr float DIAGONAL = 0.70710678f;
    static constexpr std::array<Vector2, 8> DIRECTIONS{{{1, 0},
                                                        {DIAGONAL, DIAGONAL},
                                                        {0, 1},
                                                        {-DIAGONAL, DIAGONAL},
                                                        {-1, 0},
                                                        {-DIAGONAL, -DIAGONAL},
                                                        {0, -1},
                                                        {DIAGONAL, -DIAGONAL}}};
};

}  // namespace engine
